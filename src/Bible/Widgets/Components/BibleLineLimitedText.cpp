/*
 * Keeps the full text aside and wraps it anew on each resize, so words that were cut off come back
 * when the label widens.
 */
#include "Bible/Widgets/Components/BibleLineLimitedText.h"

#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "DesignSystem/Theme/WrappedLines.h"

BibleLineLimitedText::BibleLineLimitedText(const QString& text, const QFont& font,
                                           const DesignSystem::AdaptiveColor& color, int lineLimit,
                                           QWidget* parent)
    : TintedLabel(text, font, color, parent), m_text(text), m_lineLimit(lineLimit)
{
    // Inside a button a label would take the button's text role and lose its colour.
    setForegroundRole(QPalette::WindowText);
    BibleWrappedText::fitToWidth(this);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Three lines at a spacing of 18 px allow at most 54 px.
    setMaximumHeight(QFontMetrics(font).lineSpacing() * lineLimit);
    setAccessibleName(text);
}

void BibleLineLimitedText::resizeEvent(QResizeEvent* event)
{
    TintedLabel::resizeEvent(event);
    const QString shown =
        DesignSystem::wrappedLines(m_text, font(), contentsRect().width(), m_lineLimit).join(u'\n');
    // Setting a text asks for a new layout, which can resize the label again; leaving an unchanged
    // text alone lets that settle.
    if (shown != text())
        setText(shown);
}
