/*
 * Builds a fixed-width, window-modal dialog with a heading and a close button, and gives
 * subclasses a column to add their rows to. The width is fixed before any row is added, because
 * the explanation texts compute their height from it.
 */
#include "Integrations/Widgets/ConnectedApps/ConnectedAppSheet.h"

#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Theme/TextStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace DesignSystem;

ConnectedAppSheet::ConnectedAppSheet(const QString& title, int width, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    setFixedWidth(width);
    m_body = new QVBoxLayout(this);
    m_body->setContentsMargins(24, 24, 24, 24);
    m_body->setSpacing(18);
    auto* header = new QHBoxLayout;
    auto* heading = new QLabel(title, this);
    heading->setFont(textFont(TextStyle::title2, QFont::Bold));
    header->addWidget(heading);
    header->addStretch(1);
    // The button rejects the dialog, so closing it this way emits finished like any other
    // rejection.
    header->addWidget(new AppActionButton(
        QStringLiteral("Fechar"),
        {.systemImage = QStringLiteral("xmark"),
         .variant = AppActionButtonVariant::quiet,
         .controlSize = ControlSize::small},
        [this] { reject(); }, this));
    m_body->addLayout(header);
}

QWidget* ConnectedAppSheet::addExplanation(const QString& text, bool caption)
{
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    // The font must be set before the height is measured below. The 48 taken off there is the 24
    // px left and right margins of the body: a sheet 460 wide measures its text at 412.
    if (caption)
        label->setFont(textFont(TextStyle::caption));
    // A dialog of fixed width asks its wrapped text for no more height than one line: give it
    // what the text needs at that width.
    label->setMinimumHeight(label->heightForWidth(width() - 48));
    m_body->addWidget(label);
    return label;
}
