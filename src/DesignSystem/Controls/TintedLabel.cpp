/*
 * Carries the adaptive colour to QLabel through the palette, just before the label paints its
 * text.
 */
#include "DesignSystem/Controls/TintedLabel.h"

namespace DesignSystem {

TintedLabel::TintedLabel(const QString& text, const QFont& font, const AdaptiveColor& color,
                         QWidget* parent)
    : QLabel(text, parent), m_color(color)
{
    setFont(font);
    setTextFormat(Qt::PlainText);
}

void TintedLabel::setColor(const AdaptiveColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void TintedLabel::paintEvent(QPaintEvent* event)
{
    QPalette tinted = palette();
    tinted.setColor(QPalette::WindowText, m_color.resolve(this));
    // Setting a palette schedules another repaint, so it is set only when the colour really
    // differs; otherwise each paint would cause the next.
    if (tinted != palette())
        setPalette(tinted);
    QLabel::paintEvent(event);
}

} // namespace DesignSystem
