// Where a tooltip panel goes: centred below its control, or above it when there is no room,
// kept 4 points inside the screen's visible frame and stacked clear of the tooltips already on
// screen. Screen coordinates, y growing downward.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

namespace DesignSystem {

struct TooltipPlacement {
    TooltipPlacement() = delete;
    static QPointF origin(const QRectF& sourceRect, const QSizeF& size, const QRectF& visibleFrame,
                          const QList<QRectF>& occupiedFrames, qreal gap);
};

} // namespace DesignSystem
