/*
 * Collects a reason and optional details into a report form and sends the draft through the
 * callback given by the caller. The widgets write into the form, and refresh() copies the form's
 * counter, error and button state back to them. Sending goes through startSending(), the callback
 * and then sendFinished(), with a refresh after each change of the form's state.
 */
#include "Forum/Widgets/ForumReportSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "Forum/ForumLabels.h"
#include "Forum/Widgets/ForumProblemLine.h"
#include "Forum/Widgets/ForumTextCounterLabel.h"
#include "Forum/Widgets/ForumTextLabel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>

using namespace DesignSystem;

ForumReportSheet::ForumReportSheet(const QString& targetDescription, Submit submit, QWidget* parent)
    : ForumSheet(QStringLiteral("Denunciar conteúdo"), parent), m_submit(std::move(submit)),
      m_reason(new QComboBox), m_details(new QPlainTextEdit), m_counter(new ForumTextCounterLabel),
      m_problem(new ForumProblemLine)
{
    setMinimumSize(480, 430);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    auto* title = new QHBoxLayout;
    title->setSpacing(8);
    title->addWidget(
        new SymbolLabel(QStringLiteral("exclamationmark.bubble"), SystemColor::primaryLabel(), 18));
    title->addWidget(forumText(QStringLiteral("Denunciar conteúdo"), TextStyle::title2,
                               SystemColor::primaryLabel(), QFont::Bold),
                     1);
    column->addLayout(title);
    auto* target = forumText(targetDescription, TextStyle::callout, SystemColor::secondaryLabel());
    // Caps the description at two lines plus 2 px of slack: with a line spacing of 16 px that is
    // 34 px.
    target->setMaximumHeight(target->fontMetrics().lineSpacing() * 2 + 2);
    column->addWidget(target);

    m_reason->setAccessibleName(QStringLiteral("Motivo"));
    for (const ForumReportReason reason : ForumLabels::reportReasons)
        m_reason->addItem(ForumLabels::reportReason(reason), int(reason));
    // The reason's number serves as a row index, which holds only while reportReasons lists the
    // reasons in the order of their values. The signal is connected further down, so this does not
    // write back to the form.
    m_reason->setCurrentIndex(int(m_form.draft().reason));
    auto* reasonRow = new QHBoxLayout;
    reasonRow->addWidget(forumText(QStringLiteral("Motivo"), TextStyle::body));
    reasonRow->addWidget(m_reason, 1);
    column->addLayout(reasonRow);
    column->addWidget(forumText(QStringLiteral("Detalhes opcionais"), TextStyle::headline,
                                SystemColor::primaryLabel(), QFont::DemiBold));
    m_details->setAccessibleName(QStringLiteral("Detalhes opcionais"));
    m_details->setMinimumHeight(120);
    // Tab moves on to the next control instead of typing a tab into the details.
    m_details->setTabChangesFocus(true);
    column->addWidget(m_details, 1);
    column->addWidget(m_counter);
    auto* privacy = new QHBoxLayout;
    privacy->setSpacing(5);
    privacy->addWidget(new SymbolLabel(QStringLiteral("lock"), SystemColor::secondaryLabel(), 11));
    privacy->addWidget(
        forumText(QStringLiteral(
                      "A denúncia é privada e visível somente para pessoas autorizadas a moderar."),
                  TextStyle::caption, SystemColor::secondaryLabel()),
        1);
    column->addLayout(privacy);
    column->addWidget(m_problem);

    m_send = addButtons(column, QStringLiteral("Enviar denúncia"), [this] { send(); });
    // Reads the reason from the item's data, not from its row.
    connect(m_reason, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_form.setReason(ForumReportReason(m_reason->itemData(index).toInt()));
    });
    // Each edit refreshes the sheet, since the counter and the button's state can change with the
    // text.
    connect(m_details, &QPlainTextEdit::textChanged, this, [this] {
        m_form.setDetails(m_details->toPlainText());
        refresh();
    });
    refresh();
}

void ForumReportSheet::refresh()
{
    m_counter->show(m_form.counter());
    m_problem->say(m_form.errorMessage());
    refreshMain(m_form.disabledReason(), m_form.isSending());
}

// The refresh comes before the check because both outcomes need it: a refused draft shows its
// error, an accepted one shows the sheet as sending. Only an accepted draft reaches the callback.
void ForumReportSheet::send()
{
    const std::optional<ForumReportDraft> checked = m_form.startSending();
    refresh();
    if (!checked)
        return;
    // The result goes back to the form before the last refresh, so after a failure the sheet shows
    // the error.
    closeWhenDone(m_submit(*checked), [this](bool sent) {
        m_form.sendFinished(sent);
        refresh();
    });
}
