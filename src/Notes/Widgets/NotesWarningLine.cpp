/*
 * Shows a message beside a warning symbol; the label holds the only copy of the text, and hiding
 * an empty line is left to the owner.
 */
#include "Notes/Widgets/NotesWarningLine.h"

#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SemanticColor.h"

#include <QHBoxLayout>

using namespace DesignSystem;

NotesWarningLine::NotesWarningLine(QWidget* parent)
    : QWidget(parent),
      m_text(new TintedLabel({}, textFont(TextStyle::callout), SemanticColor::warning()))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto* symbol = new SymbolLabel(QStringLiteral("exclamationmark.triangle.fill"),
                                   SemanticColor::warning(), 14);
    // Keeps the symbol beside the first line when the message wraps over several.
    layout->addWidget(symbol, 0, Qt::AlignTop);
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_text, 1);
}

void NotesWarningLine::setMessage(const QString& message)
{
    m_text->setText(message);
    // Set with each text, so that a screen reader does not read out an earlier message.
    m_text->setAccessibleName(message);
}

QString NotesWarningLine::message() const
{
    return m_text->text();
}
