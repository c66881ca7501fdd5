// The day arithmetic the calendar screen's month and the planner share: months counted forward
// and backward from a day, days that stay one start of day across a change of the clocks, and
// the weekday header that begins with the first day's weekday.
#include "Model/DateRanges/RollingCalendarLogic.h"
#include "TestCalendar.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using TestSupport::inSaoPaulo;
using TestSupport::inSaoPauloMarch2026;
using TestSupport::saoPauloCalendar;

constexpr auto midnight = TestSupport::midnightInSaoPaulo;

TEST(RollingCalendarLogicTest, MonthsCountFromTheCalendarAndDaysStayOneStartOfDay)
{
    struct Case {
        const char* name;
        QList<QDateTime> days;
        QDateTime first;
        QDateTime last;
        qsizetype count;
    };
    const Case cases[] = {
        {"forward from 31 January",
         RollingCalendarLogic::forwardMonthDays(inSaoPaulo(2026, 1, 31, 15), saoPauloCalendar),
         midnight(2026, 1, 31), midnight(2026, 2, 27), 28},
        {"backward to 31 March",
         RollingCalendarLogic::backwardMonthDays(inSaoPaulo(2026, 3, 31, 8), saoPauloCalendar),
         midnight(2026, 3, 1), midnight(2026, 3, 31), 31},
        {"backward to 30 March in a leap year",
         RollingCalendarLogic::backwardMonthDays(inSaoPaulo(2024, 3, 30, 8), saoPauloCalendar),
         midnight(2024, 2, 29), midnight(2024, 3, 30), 31},
        {"forward from the day whose midnight the clocks skipped",
         RollingCalendarLogic::forwardMonthDays(inSaoPaulo(2018, 11, 4, 8), saoPauloCalendar),
         inSaoPaulo(2018, 11, 4, 1), midnight(2018, 12, 3), 30},
        {"backward to the day whose midnight the clocks skipped",
         RollingCalendarLogic::backwardMonthDays(inSaoPaulo(2018, 11, 4, 8), saoPauloCalendar),
         midnight(2018, 10, 5), inSaoPaulo(2018, 11, 4, 1), 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.days.size(), c.count);
        EXPECT_EQ(c.days.first(), c.first);
        EXPECT_EQ(c.days.last(), c.last);
    }
    // New York moves its clocks on 8 March 2026: the 23-hour day is one day.
    const TaskCalendar newYork(QTimeZone("America/New_York"), Qt::Sunday);
    const QTimeZone zone = newYork.timeZone();
    const QList<QDateTime> days =
        RollingCalendarLogic::days(QDateTime(QDate(2026, 3, 7), QTime(12, 0), zone),
                                   QDateTime(QDate(2026, 3, 10), QTime(0, 0), zone), newYork);
    ASSERT_EQ(days.size(), 3);
    EXPECT_EQ(days[2], QDateTime(QDate(2026, 3, 9), QTime(0, 0), zone));
    EXPECT_TRUE(RollingCalendarLogic::days(days[2], days[0], newYork).isEmpty());
}

// São Paulo skipped the midnight of 4 November 2018: a move onto that day's missing hour lands
// where the day begins, and the next day starts at its own midnight.
TEST(RollingCalendarLogicTest, AMoveOntoASkippedMidnightLandsWhereTheDayBegins)
{
    const QDateTime dayStart = inSaoPaulo(2018, 11, 4, 1);
    struct Case {
        const char* name;
        QDateTime moved;
        QDateTime expected;
    };
    const Case cases[] = {
        {"a day on", RollingCalendarLogic::addingDays(midnight(2018, 11, 3), 1, saoPauloCalendar),
         dayStart},
        {"a week back",
         RollingCalendarLogic::addingDays(midnight(2018, 11, 11), -7, saoPauloCalendar), dayStart},
        {"half an hour into the skip",
         RollingCalendarLogic::addingDays(inSaoPaulo(2018, 11, 3, 0, 30), 1, saoPauloCalendar),
         dayStart},
        {"a month on",
         RollingCalendarLogic::addingMonths(midnight(2018, 10, 4), 1, saoPauloCalendar), dayStart},
        {"the next day's start after the skip",
         RollingCalendarLogic::startOfNextDay(inSaoPaulo(2018, 11, 4, 12), saoPauloCalendar),
         midnight(2018, 11, 5)},
        {"the next day's start before the skip",
         RollingCalendarLogic::startOfNextDay(inSaoPaulo(2018, 11, 3, 23, 59), saoPauloCalendar),
         dayStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.moved, c.expected) << c.moved.toString(Qt::ISODate).toStdString();
    }
    EXPECT_FALSE(RollingCalendarLogic::startOfNextDay(QDateTime(), saoPauloCalendar).isValid());
}

TEST(RollingCalendarLogicTest, TheWeekdayHeaderBeginsWithTheFirstDaysWeekday)
{
    const QStringList symbols =
        RollingCalendarLogic::weekdaySymbols(inSaoPauloMarch2026(11, 9), saoPauloCalendar,
                                             QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(symbols, (QStringList{"Qua.", "Qui.", "Sex.", "Sáb.", "Dom.", "Seg.", "Ter."}))
        << symbols.join(',').toStdString();
}

} // namespace
