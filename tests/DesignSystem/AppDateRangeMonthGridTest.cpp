// The period picker's month calendar as plain logic: the two-click selection, the six-week
// grid for either first weekday, the highlighted span (never past today), the footer, the
// month steps and the compact sizes.
#include "DesignSystem/Rules/AppDateRangeMonthGrid.h"
#include "DesignSystem/Rules/AppDateRangeEditing.h"
#include "TestCalendar.h"

#include <gtest/gtest.h>

using TestSupport::inSaoPaulo;
using TestSupport::saoPauloCalendar;

namespace {

using Preset = AppDateRangePreset;
// A fixed now makes each expectation below exact: in December 2026 days 1 to 15 can be chosen and
// days 16 to 31 lie in the future.
const QDateTime gridNow = inSaoPaulo(2026, 12, 15, 10);

// Midnight in São Paulo is how a whole day is written here, so days can be compared as plain
// date-times.
QDateTime gridDay(int month, int dayOfMonth)
{
    return inSaoPaulo(2026, month, dayOfMonth, 0);
}

AppDateRangeMonthGrid december(const AppDateRange& selection)
{
    return {selection, gridNow, saoPauloCalendar, gridDay(12, 1)};
}

// The month test matters because the grid also shows days of the neighbouring months: with Sunday
// weeks, December 2026 starts with 29 and 30 November, which a search by number alone would return
// first. The result is a reference, so the grid must outlive its use.
const AppDateRangeMonthGrid::Cell& cellOf(const AppDateRangeMonthGrid& grid, int dayOfMonth)
{
    for (const auto& cell : grid.cells())
        if (cell.inMonth && cell.dayOfMonth == dayOfMonth)
            return cell;
    throw std::runtime_error("no such day");
}

} // namespace

TEST(AppDateRangeMonthGridTest, TwoClicksCloseASpanInEitherOrderAndAPresetDropsTheAnchor)
{
    // One object takes all the clicks, and each result depends on the anchor left by the click
    // before, so the order of these calls matters.
    AppDateRangeEditing editing;
    EXPECT_EQ(editing.select(gridDay(12, 10)),
              AppDateRange::custom(gridDay(12, 10), gridDay(12, 10)));
    EXPECT_EQ(editing.anchor, gridDay(12, 10));
    const AppDateRangeMonthGrid oneDay =
        december(AppDateRange::custom(gridDay(12, 10), gridDay(12, 10)));
    EXPECT_EQ(oneDay.footerLabel() + " · " + oneDay.lengthText(), "10/12/2026 · 1 dia");

    // The second click falls before the anchor, so the ends are put in order: 3 to 10 December,
    // both included, gives 8 days.
    const AppDateRange span = editing.select(gridDay(12, 3));
    EXPECT_EQ(span, AppDateRange::custom(gridDay(12, 3), gridDay(12, 10)));
    EXPECT_FALSE(editing.anchor);
    EXPECT_EQ(december(span).lengthText(), "8 dias");
    EXPECT_EQ(editing.select(gridDay(12, 5)), AppDateRange::custom(gridDay(12, 5), gridDay(12, 5)))
        << "a third click starts anew";
    // The click before left the 5th as the anchor, so this one closes a span whose two ends are
    // the same day.
    EXPECT_EQ(editing.select(gridDay(12, 5)), AppDateRange::custom(gridDay(12, 5), gridDay(12, 5)))
        << "a second click on the same day keeps it";
}

TEST(AppDateRangeMonthGridTest, HighlightsTheSpanUpToTodayWithItsLength)
{
    // The days are numbers in December. The last 24 hours run from 10:00 on the 14th to 10:00 on
    // the 15th, so two cells light up while the length is still told in hours. The stored span of
    // 12 to 20 is cut at the 15th, which leaves 4 days.
    const struct {
        const char* name;
        AppDateRange selection;
        int first;
        int last;
        const char* length;
    } cases[] = {
        {"last 24 hours", AppDateRange::preset(Preset::last24Hours), 14, 15, "24 horas"},
        {"this month stops at today", AppDateRange::preset(Preset::thisMonth), 1, 15, "15 dias"},
        {"today", AppDateRange::preset(Preset::today), 15, 15, "1 dia"},
        {"a stored span past today", AppDateRange::custom(gridDay(12, 12), gridDay(12, 20)), 12, 15,
         "4 dias"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AppDateRangeMonthGrid grid = december(c.selection);
        EXPECT_EQ(grid.lengthText(), c.length);
        EXPECT_EQ(grid.lastDay(), gridDay(12, c.last));
        for (int d = 1; d <= 31; ++d) {
            SCOPED_TRACE(d);
            const auto& cell = cellOf(grid, d);
            EXPECT_EQ(cell.inRange, d >= c.first && d <= c.last);
            // A one-day selection has first equal to last, so its single cell must be start, end
            // and endpoint at once.
            EXPECT_EQ(cell.isEndpoint, d == c.first || d == c.last);
            EXPECT_EQ(cell.isRangeStart, d == c.first);
            EXPECT_EQ(cell.isRangeEnd, d == c.last);
            EXPECT_EQ(cell.isToday, d == 15);
            EXPECT_EQ(cell.isDisabled, d > 15) << "tomorrow on is out of reach";
        }
    }
    EXPECT_EQ(cellOf(december(AppDateRange::preset(Preset::today)), 10).accessibleName,
              "10 de dezembro de 2026");
}

TEST(AppDateRangeMonthGridTest, LaysSixWeeksFromTheCalendarsFirstWeekday)
{
    // The table below keeps a reference to this calendar, so it has to be declared first and live
    // as long as the cases.
    const TaskCalendar mondays(TestSupport::saoPaulo, Qt::Monday);
    const struct {
        const char* name;
        const TaskCalendar& calendar;
        QDateTime month;
        QDateTime firstCell;
        const char* weekdays;
        const char* label;
    } cases[] = {
        // 1 December 2026 is a Tuesday.
        {"Sunday weeks", saoPauloCalendar, gridDay(12, 1), gridDay(11, 29), "D S T Q Q S S",
         "dezembro 2026"},
        {"Monday weeks", mondays, gridDay(12, 1), gridDay(11, 30), "S T Q Q S S D",
         "dezembro 2026"},
        // 1 November 2026 is a Sunday: the 1st takes the top-left cell.
        {"a month that starts the week", saoPauloCalendar, gridDay(11, 1), gridDay(11, 1),
         "D S T Q Q S S", "novembro 2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AppDateRangeMonthGrid grid(AppDateRange::preset(Preset::today), gridNow, c.calendar,
                                         c.month);
        // Six weeks of seven days. The check must stop the test on failure, because first() on an
        // empty list is not allowed.
        ASSERT_EQ(grid.cells().size(), 42);
        // With the 1st on a Tuesday, Sunday weeks need two leading days (29 and 30 November) and
        // Monday weeks only one (30 November).
        EXPECT_EQ(grid.cells().first().day, c.firstCell);
        EXPECT_EQ(grid.weekdaySymbols().join(' '), c.weekdays);
        EXPECT_EQ(grid.monthLabel(), c.label);
        // Being in the past is not enough to be clickable: 29 November comes before today and is
        // still disabled in December's grid.
        for (const auto& cell : grid.cells()) {
            if (!cell.inMonth) {
                EXPECT_TRUE(cell.isDisabled) << "days of other months are inert";
            }
        }
    }
}

TEST(AppDateRangeMonthGridTest, OpensOnTheLastSelectedMonthAndStepsNoFurtherThanToday)
{
    const struct {
        const char* name;
        AppDateRange selection;
        QDateTime month;
    } cases[] = {
        {"last month", AppDateRange::preset(Preset::lastMonth), gridDay(11, 1)},
        {"a span past today", AppDateRange::custom(gridDay(12, 1), inSaoPaulo(2027, 1, 9, 0)),
         gridDay(12, 1)},
        {"a span in October", AppDateRange::custom(gridDay(10, 3), gridDay(10, 9)), gridDay(10, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The month follows the last selected day after it is cut at today: a span ending on 9
        // January 2027 opens December 2026, since January could not be stepped to.
        EXPECT_EQ(AppDateRangeMonthGrid::openingMonth(c.selection, gridNow, saoPauloCalendar),
                  c.month);
    }
    const AppDateRangeMonthGrid current = december(AppDateRange::preset(Preset::today));
    EXPECT_FALSE(current.canShowNextMonth());
    // A grid shows one fixed month, so a step means building a new grid from the month the old one
    // returns.
    const AppDateRangeMonthGrid earlier(AppDateRange::preset(Preset::today), gridNow,
                                        saoPauloCalendar, current.previousMonth());
    EXPECT_EQ(earlier.month(), gridDay(11, 1));
    EXPECT_TRUE(earlier.canShowNextMonth());
    EXPECT_EQ(earlier.nextMonth(), gridDay(12, 1));
    // The month is given by a day in its middle, yet the step back lands on the 1st, across the
    // turn of the year.
    const AppDateRangeMonthGrid january(AppDateRange::preset(Preset::today), gridNow,
                                        saoPauloCalendar, inSaoPaulo(2026, 1, 20, 0));
    EXPECT_EQ(january.previousMonth(), inSaoPaulo(2025, 12, 1, 0)) << "no lower limit";
}

TEST(AppDateRangeMonthGridTest, ANarrowCardUsesTheCompactSizes)
{
    // The two widths sit on either side of the limit: 429 is still compact, and 430 already gets
    // the default sizes.
    EXPECT_EQ(AppDateRangeMonthGrid::sizes(429), (AppDateRangeMonthGrid::Sizes{true, 124, 24, 12}));
    EXPECT_EQ(AppDateRangeMonthGrid::sizes(430), AppDateRangeMonthGrid::Sizes{});
}
