/*
 * Asks before a link leaves the app, and opens it only from confirm(). The button and both
 * shortcuts end there, and it checks the link again before handing it to openURL and accepting the
 * dialog. Cancelling only rejects. The content is copied into the dialog, so the caller's may go
 * away while the sheet is open.
 */
#include "Timeline/Widgets/MeetingLinkConfirmation.h"

#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "Timeline/MeetingLinkPolicy.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

using namespace DesignSystem;

MeetingLinkConfirmation::MeetingLinkConfirmation(const MeetingLinkConfirmationContent& content,
                                                 QWidget* parent)
    : QDialog(parent), m_content(content)
{
    // Set first as a default; a host replaces it by assigning openURL after construction. It must
    // stay callable, as an empty std::function throws when confirm() calls it.
    openURL = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    setWindowModality(Qt::WindowModal);
    setFixedWidth(440);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(18);
    auto* heading = new QLabel(MeetingLinkConfirmationContent::heading);
    heading->setFont(textFont(TextStyle::title2, QFont::Bold));
    column->addWidget(heading);
    auto* question = new QLabel(content.question());
    question->setWordWrap(true);
    question->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(question);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* cancel = new StyledButton(ButtonStyle::modernHover);
    cancel->setText(QStringLiteral("Cancelar"));
    cancel->setContentPadding(QMargins(10, 4, 10, 4));
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    row->addWidget(cancel);
    m_confirm = new StyledButton(ButtonStyle::modernHover);
    m_confirm->setText(QStringLiteral("Sim"));
    m_confirm->setSymbol(QStringLiteral("arrow.up.right.square"), 12);
    m_confirm->setContentPadding(QMargins(10, 4, 10, 4));
    // The default action: Return presses it.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        // Return and the keypad's Enter are different keys in Qt, so each has its own shortcut.
        // Going through click() keeps one path to confirm(), and a disabled button stays inert.
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this] {
            if (m_confirm->isEnabled())
                m_confirm->click();
        });
    }
    appDisabled(m_confirm, !content.canConfirm(), content.disabledReason());
    connect(m_confirm, &QAbstractButton::clicked, this, &MeetingLinkConfirmation::confirm);
    row->addWidget(m_confirm);
    column->addLayout(row);
}

// Public, so it can run without the button and does not rely on its disabled state. Either early
// return leaves the dialog open with nothing opened.
void MeetingLinkConfirmation::confirm()
{
    if (m_content.isIsolated)
        return;
    const std::optional<QUrl> url = MeetingLinkPolicy::externalURL(m_content.link);
    if (!url)
        return;
    // Accepted means that the URL was handed over, not that a browser showed it: openURL returns
    // nothing.
    openURL(*url);
    accept();
}
