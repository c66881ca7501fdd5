/*
 * Paints one icon symbol into a fixed-size square widget, looking up its colour for the current
 * appearance at each paint.
 */
#include "DesignSystem/Controls/SymbolLabel.h"

#include "DesignSystem/Icons/AppIconSymbol.h"

#include <QPainter>

namespace DesignSystem {

SymbolLabel::SymbolLabel(const QString& systemImage, AdaptiveColor color, int size, QWidget* parent)
    : QWidget(parent), m_systemImage(systemImage), m_color(std::move(color)), m_size(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SymbolLabel::setSymbol(const QString& systemImage)
{
    // Only a repaint is needed: the size hint depends on m_size alone, which no setter changes.
    m_systemImage = systemImage;
    update();
}

void SymbolLabel::setColor(AdaptiveColor color)
{
    m_color = std::move(color);
    update();
}

QSize SymbolLabel::sizeHint() const
{
    return {m_size, m_size};
}

void SymbolLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // One pixel stays free on each side, so a 16 pixel label draws its symbol in 14 by 14.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    paintAppIconSymbol(painter, box, m_systemImage, false, m_color.resolve(this),
                       colorSchemeOf(this));
}

} // namespace DesignSystem
