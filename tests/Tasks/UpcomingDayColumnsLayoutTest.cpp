/*
 * Pins down the arithmetic that places the planner's day columns, with plain numbers and no
 * widgets. One test derives a column width from the available width and feeds it to the left edges
 * and the total; the other turns an x position back into a day index.
 */
#include "Tasks/Upcoming/UpcomingDayColumnsLayout.h"

#include <gtest/gtest.h>

namespace Columns = UpcomingDayColumnsLayout;

// The page widths of the planner at the window sizes people use, with the sidebar beside it.
TEST(UpcomingDayColumnsLayout, AWeekShowsAsManyDaysAsTheWidthAllows)
{
    struct Case {
        const char* name;
        double available;
        qsizetype days;
        double column;
        int daysInView;
    };
    // Left edges start at 56 and step by the column plus 12. At 760 a week would get about 90 per
    // column, so 132 holds instead: day 3 ends at 620 and fits, day 4 ends at 764 and does not.
    const Case cases[] = {
        {"a week at 1920", 1600, 7, (1600 - 56 - 6 * 12) / 7.0, 7},
        {"a week at 1440", 1120, 7, (1120 - 56 - 6 * 12) / 7.0, 7},
        {"a week at 1024", 760, 7, 132, 4},
        {"two days at 1024", 760, 2, (760 - 56 - 12) / 2.0, 2},
        {"two days never stretch past the widest", 2400, 2, 616, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double column = Columns::columnWidth(c.available, c.days);
        EXPECT_DOUBLE_EQ(column, c.column);
        int inView = 0;
        for (int day = 0; day < c.days; ++day)
            inView += Columns::columnLeft(day, column) + column <= c.available + 1 ? 1 : 0;
        EXPECT_EQ(inView, c.daysInView);
        EXPECT_DOUBLE_EQ(Columns::totalWidth(c.days, column),
                         Columns::columnLeft(int(c.days) - 1, column) + column);
    }
}

TEST(UpcomingDayColumnsLayout, APointFindsItsColumnAndNothingInTheGutterOrAGap)
{
    const double column = 200;
    struct Case {
        double x;
        std::optional<int> found;
    } const cases[] = {
        {10, std::nullopt},           {56, 0},  {255.9, 0},
        {260, std::nullopt},          {268, 1}, {56 + 6 * 212 + 199, 6},
        {56 + 7 * 212, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Columns::columnAt(c.x, 7, column), c.found);
    }
}
