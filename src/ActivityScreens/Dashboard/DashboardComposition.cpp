/*
 * Turns the metrics' totals into the composition ring's figures and tick lines, through pure
 * functions that share no state.
 */
#include "ActivityScreens/Dashboard/DashboardComposition.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace DashboardComposition {

double attributedShare(const DashboardMetrics& metrics)
{
    return metrics.seconds > 0 ? metrics.assignedSeconds / metrics.seconds : 0;
}

double unattributedSeconds(const DashboardMetrics& metrics)
{
    return std::max(metrics.seconds - metrics.assignedSeconds, 0.0);
}

QList<QLineF> boundaryTicks(double share, const QSizeF& size)
{
    // The negated test also rejects a NaN share; an empty or full ring has no boundary to mark.
    if (!(share > 0 && share < 1))
        return {};
    const qreal r = std::min(size.width(), size.height()) / 2 - ringInset;
    const qreal half = ringStroke / 2;
    const QPointF centre(size.width() / 2, size.height() / 2);
    QList<QLineF> ticks;
    for (const double fraction : {0.0, share}) {
        // Zero would point to three o'clock, so a quarter turn is taken off. With y growing
        // downwards, a share of 0.25 then lands at three o'clock, clockwise from the top.
        const double angle = fraction * 2 * std::numbers::pi - std::numbers::pi / 2;
        const QPointF direction(std::cos(angle), std::sin(angle));
        ticks.append(QLineF(centre + direction * (r - half), centre + direction * (r + half)));
    }
    return ticks;
}

} // namespace DashboardComposition
