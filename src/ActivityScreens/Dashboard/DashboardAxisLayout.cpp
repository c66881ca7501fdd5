/*
 * Computes the geometry of the dashboard's chart without drawing anything. For daily charts the
 * width left per bucket decides whether the labels turn, and that one choice drives the bucket
 * width, the heights and the label band. The content width follows from the buckets, the chart
 * takes the larger of it and the visible width, and `plotRect` cuts out the area in which times
 * are placed across and minutes upwards.
 */
#include "ActivityScreens/Dashboard/DashboardAxisLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal hourlyBucketWidth = 16;
constexpr qreal narrowDayWidth = 48;
constexpr qreal wideDayWidth = 72;
constexpr qreal plotTop = 8;
constexpr qreal plotTrailing = 8;
constexpr qreal labelGap = 4;

} // namespace

qreal DashboardAxisLayout::bucketWidth() const
{
    if (hourly)
        return hourlyBucketWidth;
    return turnsLabels() ? narrowDayWidth : wideDayWidth;
}

bool DashboardAxisLayout::turnsLabels() const
{
    // Counting at least one bucket avoids a division by zero. With 500 left after the axis
    // allowance, 7 days get about 71 each, under 72, so the labels turn; 6 days get about 83 and
    // stay flat.
    const qsizetype n = std::max<qsizetype>(bucketCount, 1);
    return !hourly && (width - axisAllowance) / qreal(n) < wideDayWidth;
}

qreal DashboardAxisLayout::chartHeight() const
{
    return turnsLabels() ? 220 : 190;
}

qreal DashboardAxisLayout::labelHeight() const
{
    return turnsLabels() ? 46 : 18;
}

qreal DashboardAxisLayout::scrollFrameHeight() const
{
    return turnsLabels() ? 234 : 204;
}

qreal DashboardAxisLayout::contentWidth() const
{
    return qreal(std::max<qsizetype>(bucketCount, 1)) * bucketWidth() + axisAllowance;
}

qreal DashboardAxisLayout::chartWidth() const
{
    // Never narrower than the visible width, so a few buckets spread out to fill it.
    return std::max(width, contentWidth());
}

bool DashboardAxisLayout::scrolls() const
{
    // One unit of tolerance keeps a rounding difference from making the chart scroll.
    return chartWidth() > width + 1;
}

int DashboardAxisLayout::markStride() const
{
    if (!hourly)
        return 1;
    const qsizetype n = std::max<qsizetype>(bucketCount, 1);
    // Divides by 8 rounding up, which leaves at most eight marks: 24 buckets give a stride of 3,
    // and 25 give 4.
    return int(std::max<qsizetype>(1, (n + 7) / 8));
}

QRectF DashboardAxisLayout::plotRect(qreal leading) const
{
    // Turned labels take more height but the chart grows with them: 220 - 46 - 4 puts the bottom
    // at 170, against 190 - 18 - 4 = 168 for flat ones.
    const qreal bottom = chartHeight() - labelHeight() - labelGap;
    return QRectF(leading, plotTop, std::max<qreal>(chartWidth() - leading - plotTrailing, 0),
                  std::max<qreal>(bottom - plotTop, 0));
}

double DashboardAxisLayout::chartMaximum(const DashboardMetrics& metrics, bool hourly)
{
    // In minutes, like the result below: an hourly bucket is measured against a full hour.
    if (hourly)
        return 60;
    double largest = 0;
    for (const DashboardMetrics::Bucket& bucket : metrics.buckets)
        largest = std::max(largest, bucket.seconds);
    // Rounds the largest bucket up to whole hours, then to minutes: 5,400 seconds are 1.5 hours,
    // so 2 hours and 120. Empty data still gives 60, which keeps the division in `bars` away from
    // zero.
    return std::max(std::ceil(largest / 3600) * 60, 60.0);
}

QList<double> DashboardAxisLayout::yTicks(double maximum)
{
    // Written as a negation so that NaN ends here too, along with zero and negative values.
    if (!(maximum > 0))
        return {0};
    double step = 1;
    // Tries 1, 2, 5, 10, 20, 50 and so on, and takes the first step that fits the desired count.
    // The tick at zero is not counted in that test.
    for (double power = 1;; power *= 10) {
        const double candidates[] = {power, 2 * power, 5 * power};
        const auto fits = std::find_if(std::begin(candidates), std::end(candidates), [&](double s) {
            return std::floor(maximum / s) <= desiredTickCount;
        });
        if (fits != std::end(candidates)) {
            step = *fits;
            break;
        }
    }
    QList<double> ticks;
    // The last tick may lie below the maximum: a step of 50 under 120 gives 0, 50 and 100.
    for (double value = 0; value <= maximum + 1e-9; value += step)
        ticks.append(value);
    return ticks;
}

qreal DashboardAxisLayout::xPosition(const DashboardMetrics& metrics, const QDateTime& instant,
                                     const QRectF& plot)
{
    const qint64 start = metrics.start.toMSecsSinceEpoch();
    // The range is at least one second, so an empty or reversed period cannot divide by zero.
    const qint64 end = std::max(metrics.end.toMSecsSinceEpoch(), start + 1000);
    return plot.left() +
           plot.width() * qreal(instant.toMSecsSinceEpoch() - start) / qreal(end - start);
}

DashboardAxisLayout::Bars DashboardAxisLayout::bars(const DashboardMetrics& metrics,
                                                    qsizetype index, const QRectF& plot,
                                                    double maximum)
{
    const DashboardMetrics::Bucket& bucket = metrics.buckets[index];
    const qreal left = xPosition(metrics, bucket.start, plot);
    const qreal right = xPosition(metrics, bucket.end, plot);
    const auto y = [&](double seconds) {
        // Clamped so that a bucket beyond the maximum stops at the plot's top edge; `maximum` must
        // be above zero.
        const double minutes = std::clamp(seconds / 60, 0.0, maximum);
        return plot.bottom() - plot.height() * minutes / maximum;
    };
    // Capped at the bucket's total, so the assigned part cannot rise above the whole bar. With
    // 3,600 of 5,400 seconds assigned and a maximum of 120, it reaches half the plot's height and
    // the whole bar three quarters.
    const double assigned = std::min(bucket.assignedSeconds, bucket.seconds);
    const qreal base = plot.bottom();
    const qreal middle = y(assigned);
    const qreal top = y(bucket.seconds);
    // The assigned part stands on the base line and the rest is stacked on it, sharing the edge at
    // `middle`. An equal total and assigned time leaves the upper rectangle with no height.
    return {QRectF(QPointF(left, middle), QPointF(right, base)).normalized(),
            QRectF(QPointF(left, top), QPointF(right, middle)).normalized()};
}

namespace DashboardHatch {

QList<QLineF> lines(const QRectF& rect)
{
    QList<QLineF> stripes;
    const qreal w = rect.width();
    const qreal h = rect.height();
    for (qreal x = -h; x < w; x += spacing)
        stripes.append(QLineF(x, rect.bottom(), x + h, rect.top()));
    return stripes;
}

} // namespace DashboardHatch
