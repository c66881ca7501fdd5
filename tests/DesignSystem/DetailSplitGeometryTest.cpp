/*
 * Pins the arithmetic that divides a width between content, a one-point divider and a detail pane,
 * both for a whole geometry and for the width a resize settles on.
 */
#include "DesignSystem/Rules/DetailSplitGeometry.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace DesignSystem;

TEST(DetailSplitGeometryTest, WidthRule)
{
    struct Case {
        double available;
        double proposed;
        bool presented;
        DetailSplitGeometry expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The detail is held between 360 and the smaller of 620 and available - 421, which leaves 420
    // for the content and 1 for the divider. At 781 that upper limit is exactly 360; at 780 the
    // detail takes the whole width instead. A NaN proposal ends at 360, and a negative or infinite
    // available width counts as 0.
    const Case cases[] = {
        {1000, 420, false, {false, false, 1000, 1000, 0}},
        {1000, 420, true, {false, true, 579, 579, 420}},
        {781, 900, true, {false, true, 420, 420, 360}},
        {781, 100, true, {false, true, 420, 420, 360}},
        {1200, 500, true, {false, true, 699, 699, 500}},
        {1200, 900, true, {false, true, 579, 579, 620}},
        {1200, 100, true, {false, true, 839, 839, 360}},
        {1200, nan, true, {false, true, 839, 839, 360}},
        {780, 420, true, {true, false, 780, 0, 780}},
        {-5, 420, true, {true, false, 0, 0, 0}},
        {inf, 420, false, {false, false, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.available << " " << c.proposed << " " << c.presented);
        EXPECT_EQ(DetailSplitGeometry::make(c.available, c.proposed, c.presented), c.expected);
    }
}

TEST(DetailSplitGeometryTest, ResizesSettleWithinTheLimits)
{
    EXPECT_EQ(DetailSplitGeometry::clampDetailWidth(900, 700), 479);
    EXPECT_EQ(DetailSplitGeometry::clampDetailWidth(900, 200), 360);
    EXPECT_EQ(DetailSplitGeometry::clampDetailWidth(1200, 610 + 24), 620);
    // Too narrow for the minimum detail: the upper limit itself.
    EXPECT_EQ(DetailSplitGeometry::clampDetailWidth(700, 500), 279);
}
