// The trend chart's geometry, worked out as plain values so that the canvas only paints: the
// width of a bucket and the chart's size (a chart wider than its card scrolls sideways), the
// x-axis marks, the y scale with its ticks, each bucket's two bars in points, and the hatch
// over unattributed time.
//
// Y ticks follow the nice-number rule ("1-2-5 steps"): the tick step is the smallest of 1, 2
// or 5 times a power of ten minutes that yields at most three intervals up to the top of the
// scale, so marks fall on round values such as 0, 20, 40, 60 min or 0, 50, 100, 150 min.
#pragma once

#include "ActivityScreens/Dashboard/DashboardMetrics.h"

#include <QLineF>
#include <QList>
#include <QRectF>

struct DashboardAxisLayout {
    qreal width = 0; // the section's width
    qsizetype bucketCount = 0;
    bool hourly = false;

    // Room left of the bars for the y labels and right of them, as the content width counts.
    static constexpr qreal axisAllowance = 48;
    static constexpr qreal leadingAxis = 40;
    static constexpr int desiredTickCount = 3;

    qreal bucketWidth() const;
    qreal chartHeight() const;
    // Upright labels are 18 high; turned 45 degrees counter-clockwise, 46.
    bool turnsLabels() const;
    qreal labelHeight() const;
    qreal scrollFrameHeight() const;
    qreal contentWidth() const;
    qreal chartWidth() const;
    bool scrolls() const;
    // The buckets whose start carries an x mark: every one by day, every k-th by hour.
    int markStride() const;

    // The chart's plotting rectangle inside the chart's own frame, right of the y labels.
    QRectF plotRect(qreal leading = leadingAxis) const;

    // Top of the y scale in minutes: 60 by hour; by day the largest bucket rounded up to whole
    // hours, at least 60.
    static double chartMaximum(const DashboardMetrics& metrics, bool hourly);
    // The y tick values in minutes, from 0 up to at most `maximum`.
    static QList<double> yTicks(double maximum);

    // A bucket's attributed (bottom) and unattributed (top) bars in the plot; empty bars when
    // a part has no time.
    struct Bars {
        QRectF attributed;
        QRectF unattributed;
    };
    static Bars bars(const DashboardMetrics& metrics, qsizetype index, const QRectF& plot,
                     double maximum);
    // The x of an instant in the plot, over the x domain start … max(end, start + 1 s).
    static qreal xPosition(const DashboardMetrics& metrics, const QDateTime& instant,
                           const QRectF& plot);
};

// The stripes that mark bands that are not plain attributed time: 45-degree lines rising to
// the right, 5 points apart horizontally, from x = −height while x < width, in the rectangle's
// own horizontal coordinates (its minX is not added). Callers clip them to the band.
namespace DashboardHatch {
inline constexpr qreal spacing = 5;
QList<QLineF> lines(const QRectF& rect);
} // namespace DashboardHatch
