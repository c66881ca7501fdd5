// The trend chart's geometry as tables: bucket width, chart size, scrolling and label marks
// for hours and days, the y scale's top and its 1-2-5 ticks, the bars, and the hatch stripes.
#include "ActivityScreens/Dashboard/DashboardAxisLayout.h"
#include "TestCalendar.h"

#include <gtest/gtest.h>

TEST(DashboardAxisLayoutTest, SizesTheChartForItsBuckets)
{
    struct Case {
        qreal width;
        qsizetype buckets;
        bool hourly;
        qreal bucketWidth, contentWidth, chartWidth, chartHeight, frameHeight;
        bool scrolls, turns;
        int stride;
    };
    // Content width is buckets * bucket width + 48: 24 * 16 + 48 = 432 and 31 * 48 + 48 = 1536. No
    // buckets count as one, 72 + 48 = 120. The chart takes the larger of content and available
    // width and scrolls once the content is wider, as 432 in 400. Turned labels raise the height
    // from 190 to 220, and the frame adds 14. The stride steps from 3 to 4 between 24 and 25
    // hourly buckets.
    const Case cases[] = {
        {600, 24, true, 16, 432, 600, 190, 204, false, false, 3},
        {400, 24, true, 16, 432, 432, 190, 204, true, false, 3},
        {600, 25, true, 16, 448, 600, 190, 204, false, false, 4},
        {600, 23, true, 16, 416, 600, 190, 204, false, false, 3},
        {700, 31, false, 48, 1536, 1536, 220, 234, true, true, 1},
        {700, 7, false, 72, 552, 700, 190, 204, false, false, 1},
        {700, 0, false, 72, 120, 700, 190, 204, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " wide, " << c.buckets << " buckets");
        const DashboardAxisLayout axis{c.width, c.buckets, c.hourly};
        EXPECT_EQ(axis.bucketWidth(), c.bucketWidth);
        EXPECT_EQ(axis.contentWidth(), c.contentWidth);
        EXPECT_EQ(axis.chartWidth(), c.chartWidth);
        EXPECT_EQ(axis.chartHeight(), c.chartHeight);
        EXPECT_EQ(axis.scrollFrameHeight(), c.frameHeight);
        EXPECT_EQ(axis.scrolls(), c.scrolls);
        EXPECT_EQ(axis.turnsLabels(), c.turns);
        EXPECT_EQ(axis.markStride(), c.stride);
    }
}

TEST(DashboardAxisLayoutTest, TopsTheScaleAtWholeHoursWithNiceTicks)
{
    const auto daily = [](double largestMinutes) {
        DashboardMetrics m;
        // Bucket times are in seconds while the scale is in minutes, hence the * 60. The small
        // first bucket makes sure the peak is looked for beyond the start of the list.
        m.buckets = {{{}, {}, 10, 0}, {{}, {}, largestMinutes * 60, 0}};
        return DashboardAxisLayout::chartMaximum(m, false);
    };
    // The peak is rounded up to whole hours, so 61 minutes need 120 while exactly 60 stay at 60.
    // An empty chart still gets one hour, which keeps the scale from being zero.
    EXPECT_EQ(daily(61), 120);
    EXPECT_EQ(daily(60), 60);
    EXPECT_EQ(daily(59), 60);
    EXPECT_EQ(daily(0), 60);
    EXPECT_EQ(DashboardAxisLayout::chartMaximum(DashboardMetrics{}, true), 60);

    struct Ticks {
        double maximum;
        QList<double> ticks;
    };
    // The last tick may stop short of the maximum: a step of 50 ends at 100 under 120 and at 150
    // under 180.
    const Ticks cases[] = {
        {60, {0, 20, 40, 60}},     {120, {0, 50, 100}}, {180, {0, 50, 100, 150}},
        {600, {0, 200, 400, 600}}, {3, {0, 1, 2, 3}},
    };
    for (const Ticks& c : cases) {
        SCOPED_TRACE(c.maximum);
        EXPECT_EQ(DashboardAxisLayout::yTicks(c.maximum), c.ticks);
    }
}

TEST(DashboardAxisLayoutTest, StacksTheUnattributedBarOnTheAttributedOne)
{
    using TestSupport::inSaoPaulo;
    DashboardMetrics m;
    m.start = inSaoPaulo(2026, 3, 10, 0);
    m.end = inSaoPaulo(2026, 3, 10, 2);
    // The third value is the bucket's total and the fourth its attributed part, so the
    // unattributed bar is their difference: 1800 - 900 = 900 seconds.
    m.buckets = {{m.start, m.start.addSecs(3600), 1800, 900},
                 {m.start.addSecs(3600), m.end, 3600, 3600}};
    // Two hours over 200 pixels make each bucket 100 wide, and 60 minutes over 120 pixels make 2
    // pixels a minute. Fifteen attributed minutes are 30 high and start at y = 90; the other
    // fifteen sit on top, at y = 60.
    const QRectF plot(40, 0, 200, 120);
    const auto first = DashboardAxisLayout::bars(m, 0, plot, 60);
    EXPECT_EQ(first.attributed, QRectF(40, 90, 100, 30));
    EXPECT_EQ(first.unattributed, QRectF(40, 60, 100, 30));
    const auto second = DashboardAxisLayout::bars(m, 1, plot, 60);
    EXPECT_EQ(second.attributed, QRectF(140, 0, 100, 120));
    EXPECT_TRUE(second.unattributed.isEmpty()) << "everything attributed: nothing to hatch";

    DashboardMetrics still;
    // Equal start and end would mean dividing by zero. With the span taken as one second, a second
    // after the start falls on the right edge, 40 + 200 = 240.
    still.start = still.end = m.start;
    EXPECT_EQ(DashboardAxisLayout::xPosition(still, m.start.addSecs(1), plot), 240)
        << "an empty period spans one second";
}

TEST(DashboardHatchTest, LaysStripesFiveApartFromMinusTheHeight)
{
    const auto starts = [](const QRectF& rect) {
        QList<qreal> xs;
        for (const QLineF& line : DashboardHatch::lines(rect)) {
            EXPECT_EQ(line.p2().x() - line.p1().x(), rect.height()) << "45 degrees";
            EXPECT_EQ(line.p1().y(), rect.bottom());
            xs.append(line.p1().x());
        }
        return xs;
    };
    // Starts run from minus the height up to, but not including, the width. Those left of zero
    // lean into the rectangle and cover its left corner. For the same reason a rectangle of zero
    // width still gets -10 and -5.
    EXPECT_EQ(starts(QRectF(0, 0, 10, 10)), (QList<qreal>{-10, -5, 0, 5}));
    EXPECT_EQ(starts(QRectF(0, 0, 12, 4)), (QList<qreal>{-4, 1, 6, 11}));
    EXPECT_EQ(starts(QRectF(30, 0, 12, 4)), (QList<qreal>{-4, 1, 6, 11})) << "minX is not added";
    EXPECT_EQ(starts(QRectF(0, 0, 0, 10)), (QList<qreal>{-10, -5}));
}
