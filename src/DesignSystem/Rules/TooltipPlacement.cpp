/*
 * Finds a tooltip's corner in two steps: x is fixed first, then y is searched for below the
 * control and, failing that, above it. The occupied frames matter only for y, since a tooltip is
 * never moved sideways to avoid another.
 */
#include "DesignSystem/Rules/TooltipPlacement.h"

#include <algorithm>

namespace DesignSystem {

static constexpr qreal screenInset = 4;
static constexpr qreal sourceDistance = 6;

QPointF TooltipPlacement::origin(const QRectF& source, const QSizeF& size, const QRectF& visible,
                                 const QList<QRectF>& occupied, qreal gap)
{
    const qreal w = size.width();
    const qreal h = size.height();
    qreal x = source.center().x() - w / 2;
    x = std::max(x, visible.left() + screenInset);
    // The right-hand limit wins for a tooltip wider than the visible frame.
    x = std::min(x, visible.right() - w - screenInset);

    QList<QRectF> relevant;
    for (const QRectF& frame : occupied) {
        // Frames whose columns stay at least the gap away from the tooltip cannot clash at any
        // height, so they are dropped here.
        if (x < frame.right() + gap && x + w > frame.left() - gap)
            relevant << frame;
    }
    const auto clashes = [&](qreal y, const QRectF& frame) {
        return QRectF(x, y, w, h).adjusted(-gap, -gap, gap, gap).intersects(frame);
    };

    qreal y = source.bottom() + sourceDistance;
    std::stable_sort(relevant.begin(), relevant.end(),
                     [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
    // Each clash moves y further down, so in order of top edge one pass is enough. With a gap of
    // 4, a frame from 106 to 126 moves y from 106 to 130.
    for (const QRectF& frame : relevant) {
        if (clashes(y, frame))
            y = frame.bottom() + gap;
    }
    if (y + h <= visible.bottom() - screenInset)
        return {x, y};

    // The search restarts from the control and mirrors the one above: lowest bottom edge first,
    // each clash moving y up.
    y = source.top() - sourceDistance - h;
    std::stable_sort(relevant.begin(), relevant.end(),
                     [](const QRectF& a, const QRectF& b) { return a.bottom() > b.bottom(); });
    for (const QRectF& frame : relevant) {
        if (clashes(y, frame))
            y = frame.top() - gap - h;
    }
    // The top inset is applied last and wins over the spacing from other tooltips.
    return {x, std::max(visible.top() + screenInset, y)};
}

} // namespace DesignSystem
