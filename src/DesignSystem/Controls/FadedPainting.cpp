/*
 * Draws through a callback, directly at full opacity, not at all at zero or below, and through a
 * transparent layer in between.
 */
#include "DesignSystem/Controls/FadedPainting.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace DesignSystem {

void paintFaded(QPainter& painter, const QWidget& control, qreal opacity,
                const std::function<void(QPainter&)>& paint)
{
    if (opacity >= 1) {
        paint(painter);
        return;
    }
    if (opacity <= 0)
        return;
    const qreal ratio = control.devicePixelRatioF();
    // Sized in device pixels to stay sharp: a 100 by 30 control at ratio 1.5 gets 150 by 45.
    QImage layer((QSizeF(control.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        // What a painter begun on the widget starts with.
        QPainter inside(&layer);
        inside.setPen(control.palette().color(control.foregroundRole()));
        inside.setBrush(control.palette().brush(control.backgroundRole()));
        inside.setFont(control.font());
        paint(inside);
    }
    painter.save();
    painter.setOpacity(opacity);
    painter.drawImage(QPointF(0, 0), layer);
    painter.restore();
}

} // namespace DesignSystem
