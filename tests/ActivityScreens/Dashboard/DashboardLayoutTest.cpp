// The page's arrangement by width and bucket count, and the composition ring's ticks.
#include "ActivityScreens/Dashboard/DashboardLayout.h"
#include "ActivityScreens/Dashboard/DashboardComposition.h"

#include <gtest/gtest.h>

// Each case gives a page width and a bucket count, and expects an arrangement with its widths.
TEST(DashboardLayoutTest, ArrangesTheCardsByWidthAndChartLength)
{
    using A = DashboardLayout::Arrangement;
    struct Case {
        qreal page;
        bool hourly;
        qsizetype buckets;
        A arrangement;
        qreal column;
        qreal trend;
    };
    // The full trend width is the page less 72: 1100 gives 1028, and 20 gives 0, not a negative
    // width. In two columns 516 and 484 make 1000, which leaves 28 of the 1028 between them. At
    // 1100, seven daily buckets still get two columns and eight don't.
    const Case cases[] = {
        {1100, false, 30, A::compositionBesideStatus, 0, 1028},
        {1100, true, 15, A::twoColumns, 516, 484},
        {1100, false, 7, A::twoColumns, 516, 484},
        {1100, false, 8, A::compositionBesideStatus, 0, 1028},
        {1079, true, 24, A::compositionBesideStatus, 0, 1007},
        {720, false, 7, A::compositionBesideStatus, 0, 648},
        {700, true, 24, A::singleColumn, 0, 628},
        {20, true, 24, A::singleColumn, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << " wide, " << c.buckets << " buckets");
        const DashboardLayout layout = DashboardLayout::make(c.page, c.hourly, c.buckets);
        EXPECT_EQ(layout.arrangement, c.arrangement);
        EXPECT_EQ(layout.columnWidth, c.column);
        EXPECT_EQ(layout.trendWidth, c.trend);
        // The context card is as wide as the trend in every arrangement.
        EXPECT_EQ(layout.contextWidth, c.trend);
    }
}

TEST(DashboardCompositionTest, TicksMarkTheStartAndTheEndOfTheAttributedArc)
{
    // With nothing or everything attributed there is no boundary to mark.
    EXPECT_TRUE(DashboardComposition::boundaryTicks(0).isEmpty());
    EXPECT_TRUE(DashboardComposition::boundaryTicks(1).isEmpty());
    const QList<QLineF> quarter = DashboardComposition::boundaryTicks(0.25);
    ASSERT_EQ(quarter.size(), 2);
    // The centre is (62, 62), and a tick runs outwards from radius 50.5 to 61.5. A share of 0.25
    // is a quarter turn clockwise from the top.
    EXPECT_NEAR(quarter[0].p1().x(), 62, 1e-9);
    EXPECT_NEAR(quarter[0].p1().y(), 62 - 50.5, 1e-9) << "twelve o'clock";
    EXPECT_NEAR(quarter[0].p2().y(), 62 - 61.5, 1e-9);
    EXPECT_NEAR(quarter[1].p1().x(), 62 + 50.5, 1e-9) << "three o'clock";
    EXPECT_NEAR(quarter[1].p2().x(), 62 + 61.5, 1e-9);
    EXPECT_NEAR(quarter[1].p1().y(), 62, 1e-9);

    // 10 less 12 would be -2, so the unattributed time stops at zero.
    DashboardMetrics over;
    over.seconds = 10;
    over.assignedSeconds = 12;
    EXPECT_EQ(DashboardComposition::unattributedSeconds(over), 0);
}
