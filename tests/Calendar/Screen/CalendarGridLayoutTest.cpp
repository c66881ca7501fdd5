// The calendar grids' geometry: the cards each place shows before its "+N" line, the column
// widths within their bounds, and which column, row or month cell a point hits.
#include "Calendar/Screen/CalendarGridLayout.h"

#include <gtest/gtest.h>

namespace Grid = CalendarGridLayout;

// Events and tasks are each cut to their own limit, and the third number of Shown is what remains
// of both together. A day row with 4 events and 5 tasks shows 3 of each, so 9 - 6 = 3 are counted.
TEST(CalendarGridLayoutTest, EachPlaceShowsItsFirstCardsAndCountsTheRest)
{
    const struct {
        const char* name;
        int events, tasks;
        Grid::Limits limits;
        Grid::Shown shown;
    } cases[] = {
        {"day row, 4 events and 5 tasks", 4, 5, Grid::dayHourRow, {3, 3, 3}},
        {"day row, 3 and 3", 3, 3, Grid::dayHourRow, {3, 3, 0}},
        {"week cell, 3 and 1", 3, 1, Grid::weekCell, {2, 1, 1}},
        {"month cell, 3 and 4", 3, 4, Grid::monthCell, {2, 3, 2}},
        {"month cell, 2 and 3", 2, 3, Grid::monthCell, {2, 3, 0}},
        {"empty", 0, 0, Grid::weekUntimedCell, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Grid::shown(c.events, c.tasks, c.limits), c.shown);
    }
}

TEST(CalendarGridLayoutTest, ColumnsShareTheWidthWithinTheirBounds)
{
    // Seven columns share what is left after the week's label of 64 or the month's six gaps of 8.
    // The result is capped at 260, then raised to the readable width rounded up, which therefore
    // wins over the cap. For example (1464 - 64) / 7 = 200, while a 500 wide month gives about
    // 64.6, raised from 80.4 to 81, and 7 * 81 + 48 = 615. The total can thus exceed the space
    // available.
    const struct {
        const char* name;
        Grid::Columns columns;
        qreal columnWidth, width;
    } cases[] = {
        {"week, narrow: the readable minimum", Grid::weekColumns(700, 128), 128, 960},
        {"week, seven narrow columns fit", Grid::weekColumns(764, 90), 100, 764},
        {"week, narrower than seven readable columns", Grid::weekColumns(600, 90), 90, 694},
        {"week, a fractional minimum rounds up", Grid::weekColumns(600, 89.2), 90, 694},
        {"week, shared", Grid::weekColumns(1464, 128), 200, 1464},
        {"week, wide: the maximum", Grid::weekColumns(3000, 128), 260, 1884},
        {"week, large text: the readable width passes the maximum", Grid::weekColumns(3000, 280),
         280, 2024},
        {"month, narrow: the readable minimum", Grid::monthColumns(500, 128), 128, 944},
        {"month, seven narrow columns fit", Grid::monthColumns(748, 70), 100, 748},
        {"month, narrower than seven readable columns, rounded up", Grid::monthColumns(500, 80.4),
         81, 615},
        {"month, wide: the maximum", Grid::monthColumns(3000, 128), 260, 1868},
        {"month, large text: the readable width passes the maximum", Grid::monthColumns(3000, 300),
         300, 2148},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.columns.columnWidth, c.columnWidth);
        EXPECT_EQ(c.columns.width(), c.width);
    }
}

// A column or row owns its leading edge but not its trailing one, so neighbours never both claim a
// point. Labels, gaps and anything outside give no hit.
TEST(CalendarGridLayoutTest, PointsHitTheirColumnRowAndMonthCell)
{
    const Grid::Columns week = Grid::weekColumns(1464, 128); // label 64, columns of 200
    const struct {
        qreal x;
        std::optional<int> column;
    } weekCases[] = {{-1, {}}, {63.9, {}}, {64, 0}, {263.9, 0}, {264, 1}, {1463.9, 6}, {1464, {}}};
    for (const auto& c : weekCases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(week.columnAt(c.x), c.column);
    }

    // With gaps of 8 the rows cover 0 to 118, 126 to 276 and 284 to 402, so 120 falls in a gap and
    // 276 is already past the second row.
    const QList<qreal> rows = {118, 150, 118};
    const struct {
        qreal y;
        std::optional<int> row;
    } rowCases[] = {{-1, {}}, {0, 0},    {117.9, 0}, {120, {}},
                    {126, 1}, {276, {}}, {284, 2},   {402, {}}};
    for (const auto& c : rowCases) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(Grid::rowAt(rows, Grid::monthRowSpacing, c.y), c.row);
    }

    // Columns start every 136. The point at 136 * 6, 130 lies in column 6 of row 1, so its cell is
    // 7 + 6 = 13. With 15 days the last cell is 14, and the place to its right is empty.
    const Grid::Columns month = Grid::monthColumns(944, 128); // columns of 128, gaps of 8
    const struct {
        QPointF point;
        std::optional<int> cell;
    } cellCases[] = {
        {{0, 0}, 0},          {{130, 10}, {}}, {{136, 10}, 1},
        {{136 * 6, 130}, 13}, {{10, 290}, 14}, {{136, 290}, {}},
    };
    for (const auto& c : cellCases) {
        SCOPED_TRACE(c.point.x());
        EXPECT_EQ(Grid::monthCellAt(month, rows, 15, c.point), c.cell)
            << "15 days: a short last row";
    }
}
