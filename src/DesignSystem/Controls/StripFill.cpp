#include "DesignSystem/Controls/StripFill.h"

#include <QPainter>
#include <algorithm>

namespace DesignSystem {

namespace {

// Three spans a row (two partly covered edges and the inside) stay under the engine's limit.
constexpr int stripRows = 24;
constexpr int unbounded = 1 << 24;

} // namespace

void paintInStrips(QPainter& painter, const QRectF& shape, const QRectF& exposed,
                   const std::function<void()>& paint)
{
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale) {
        paint();
        return;
    }
    const QRect pixels = device.mapRect(shape).toAlignedRect();
    const QRect shown = device.mapRect(exposed).toAlignedRect();
    // A shape one strip high stays on this thread as it is.
    if (std::min(pixels.bottom(), shown.bottom()) - std::max(pixels.top(), shown.top()) <
        stripRows) {
        paint();
        return;
    }
    const QTransform back = device.inverted();
    const auto paintRows = [&](int top, int bottom) {
        top = std::max(top, shown.top());
        bottom = std::min(bottom, shown.bottom() + 1);
        if (top >= bottom)
            return;
        painter.save();
        painter.setClipRect(back.mapRect(QRectF(-unbounded, top, 2 * unbounded, bottom - top)),
                            Qt::IntersectClip);
        paint();
        painter.restore();
    };
    // The first and last strips reach past the shape's rows: antialiasing may touch a pixel
    // beyond its bounds, as it may beside them.
    const int end = pixels.bottom() + 1;
    for (int top = pixels.top(); top < end; top += stripRows)
        paintRows(top == pixels.top() ? -unbounded : top,
                  top + stripRows >= end ? unbounded : top + stripRows);
}

} // namespace DesignSystem
