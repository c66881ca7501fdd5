/*
 * Checks how a calendar turns instants into days and weeks, given a time zone and a first weekday.
 * Instants go in as UTC and the expected week edges are written in local time, so the zone's
 * offset and clock changes decide each result. The last test takes its expected values from the
 * machine it runs on.
 */
#include "Model/Tasks/TaskCalendar.h"

#include "TestTime.h"
#include <gtest/gtest.h>

using TestSupport::utc;
using TestSupport::zone;

TEST(TaskCalendar, DaysAreThoseOfItsTimeZone)
{
    const TaskCalendar saoPaulo(zone("America/Sao_Paulo"), Qt::Sunday);
    // 01:30 UTC is still the evening before in São Paulo.
    EXPECT_EQ(saoPaulo.day(utc(2026, 3, 8, 1, 30)), TaskScheduleDay(2026, 3, 7));
    // São Paulo is three hours behind UTC here: 01:30 is 22:30 on the 7th and 12:00 is 09:00 on
    // the 7th, while 03:30 below is already 00:30 on the 8th.
    EXPECT_TRUE(saoPaulo.isSameDay(utc(2026, 3, 8, 1, 30), utc(2026, 3, 7, 12)));
    EXPECT_FALSE(saoPaulo.isSameDay(utc(2026, 3, 8, 3, 30), utc(2026, 3, 7, 12)));
    // Two invalid times compare equal, yet they share no day.
    EXPECT_FALSE(saoPaulo.isSameDay(QDateTime(), QDateTime()));
}

TEST(TaskCalendar, AWeekRunsFromItsFirstDayToTheNextWeeksFirstInstant)
{
    struct Case {
        const char* name;
        QTimeZone timeZone;
        Qt::DayOfWeek firstDay;
        QDateTime instant;
        QDateTime start;
        // The first instant after the week, so one week's end is the next one's start.
        QDateTime end;
    };
    const QTimeZone saoPaulo = zone("America/Sao_Paulo");
    const QTimeZone berlin = zone("Europe/Berlin");
    // In the third case 03:00 UTC is exactly local midnight, so the start belongs to the week.
    // Berlin's clocks go forward on Sunday 29 March 2026, which leaves 7 * 24 - 1 = 167 hours.
    const Case cases[] = {
        // Wednesday 4 March 2026.
        {"weeks from Sunday", saoPaulo, Qt::Sunday, utc(2026, 3, 4, 13),
         QDateTime(QDate(2026, 3, 1), QTime(0, 0), saoPaulo),
         QDateTime(QDate(2026, 3, 8), QTime(0, 0), saoPaulo)},
        {"weeks from Monday", saoPaulo, Qt::Monday, utc(2026, 3, 4, 13),
         QDateTime(QDate(2026, 3, 2), QTime(0, 0), saoPaulo),
         QDateTime(QDate(2026, 3, 9), QTime(0, 0), saoPaulo)},
        {"on the first day itself", saoPaulo, Qt::Sunday, utc(2026, 3, 1, 3),
         QDateTime(QDate(2026, 3, 1), QTime(0, 0), saoPaulo),
         QDateTime(QDate(2026, 3, 8), QTime(0, 0), saoPaulo)},
        // The clocks went from 00:00 to 01:00 on Sunday 4 November 2018.
        {"a week that begins where midnight was skipped", saoPaulo, Qt::Sunday,
         utc(2018, 11, 6, 15), QDateTime(QDate(2018, 11, 4), QTime(1, 0), saoPaulo),
         QDateTime(QDate(2018, 11, 11), QTime(0, 0), saoPaulo)},
        {"a week of 167 hours", berlin, Qt::Monday, utc(2026, 3, 25, 12),
         QDateTime(QDate(2026, 3, 23), QTime(0, 0), berlin),
         QDateTime(QDate(2026, 3, 30), QTime(0, 0), berlin)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<TaskCalendar::Interval> week =
            TaskCalendar(c.timeZone, c.firstDay).week(c.instant);
        // Ends the test here, since reading an empty optional below would be undefined.
        ASSERT_TRUE(week.has_value());
        EXPECT_EQ(week->start, c.start);
        EXPECT_EQ(week->end, c.end);
    }
    EXPECT_FALSE(TaskCalendar(saoPaulo, Qt::Sunday).week(QDateTime()).has_value());
}

// The app's texts are pt_BR whatever the session's language, but the week starts where the
// system's locale starts it.
TEST(TaskCalendar, TheUsersCalendarIsTheSystemZoneWithTheSystemLocalesFirstWeekday)
{
    const TaskCalendar calendar = TaskCalendar::current();
    EXPECT_EQ(calendar.timeZone(), QTimeZone::systemTimeZone());
    // Asks for the system's locale by name, because a plain QLocale() gives the default, which a
    // program can change.
    EXPECT_EQ(calendar.firstDayOfWeek(), QLocale::system().firstDayOfWeek());
}
