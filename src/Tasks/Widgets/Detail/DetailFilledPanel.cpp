/*
 * Draws a rounded rectangle over the widget's whole area, resolving the adaptive fill against this
 * widget at each paint instead of keeping a resolved colour.
 */
#include "Tasks/Widgets/Detail/DetailFilledPanel.h"

#include <QPainter>

DetailFilledPanel::DetailFilledPanel(DesignSystem::AdaptiveColor fill, qreal opacity,
                                     qreal cornerRadius, QWidget* parent)
    : QWidget(parent), m_fill(fill), m_opacity(opacity), m_cornerRadius(cornerRadius)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void DetailFilledPanel::setFill(DesignSystem::AdaptiveColor fill)
{
    m_fill = fill;
    update();
}

void DetailFilledPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor color = m_fill.resolve(this);
    // The opacity scales the colour's own alpha: 0.5 on a colour with alpha 0.8 paints at 0.4.
    color.setAlphaF(color.alphaF() * m_opacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
}
