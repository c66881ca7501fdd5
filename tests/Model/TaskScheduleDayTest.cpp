/*
 * Covers a calendar day without a time: reading and writing its key, ordering, hashing, and
 * conversion to and from instants in a time zone. An instant becomes the local day of the zone,
 * and a day becomes noon of that day, which in most zones is far from the hours when clocks
 * change. The remaining cases are the exceptions: days on which noon was skipped, days that don't
 * exist, and zones or instants that are invalid.
 */
#include "Model/Tasks/TaskScheduleDay.h"

#include "TestTime.h"
#include <QSet>
#include <gtest/gtest.h>

using TestSupport::utc;
using TestSupport::zone;

TEST(TaskScheduleDay, ParsesOnlyKeysOfRealDaysInTheFixedForm)
{
    struct Case {
        QString key;
        std::optional<TaskScheduleDay> expected;
    };
    // The form is four, two and two ASCII digits with hyphens, and the day must exist. 2000 is a
    // leap year because it divides by 400, while 1900 isn't. Signs, outer blanks and digits of
    // other scripts are refused, although a lenient number parser might accept them.
    const Case cases[] = {
        {"2026-03-07", TaskScheduleDay(2026, 3, 7)},
        {"2024-02-29", TaskScheduleDay(2024, 2, 29)},
        {"9999-12-31", TaskScheduleDay(9999, 12, 31)},
        {"0001-01-01", TaskScheduleDay(1, 1, 1)},
        {"2000-02-29", TaskScheduleDay(2000, 2, 29)},
        {"2023-02-29", std::nullopt},
        {"1900-02-29", std::nullopt},
        {"2026-02-30", std::nullopt},
        {"2026-04-31", std::nullopt},
        {"2026-13-01", std::nullopt},
        {"2026-00-10", std::nullopt},
        {"2026-01-00", std::nullopt},
        {"0000-01-01", std::nullopt},
        {"10000-01-01", std::nullopt},
        {"2026-3-07", std::nullopt},
        {"2026-03-7", std::nullopt},
        {" 2026-03-07", std::nullopt},
        {"2026-03-07 ", std::nullopt},
        {"2026-03-07T12:00", std::nullopt},
        {"2026-03-07-", std::nullopt},
        {"2026--03-07", std::nullopt},
        {"+026-03-07", std::nullopt},
        {"2026-+3-07", std::nullopt},
        {"2026/03/07", std::nullopt},
        {"", std::nullopt},
        {QString::fromUtf8("２０２６-０３-０７"), std::nullopt},
        {QString::fromUtf8("٢٠٢٦-٠٣-٠٧"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        EXPECT_EQ(TaskScheduleDay::fromRaw(c.key), c.expected);
    }
}

TEST(TaskScheduleDay, DayKeyIsZeroPaddedAndReadsBack)
{
    EXPECT_EQ(TaskScheduleDay(2026, 3, 7).rawValue(), "2026-03-07");
    EXPECT_EQ(TaskScheduleDay(5, 1, 2).rawValue(), "0005-01-02");
    // Padding sets a minimum width, not a maximum. This key can be written but not read back,
    // because parsing refuses years of five digits.
    EXPECT_EQ(TaskScheduleDay(12345, 10, 31).rawValue(), "12345-10-31");
    const TaskScheduleDay day(824, 11, 30);
    EXPECT_EQ(TaskScheduleDay::fromRaw(day.rawValue()), day);
}

TEST(TaskScheduleDay, OrdersByYearThenMonthThenDay)
{
    // In each pair the earlier day has some larger field or a shorter year, or differs only in the
    // day, so comparing the fields in the wrong order would show.
    const std::pair<TaskScheduleDay, TaskScheduleDay> earlierLater[] = {
        {{2025, 12, 31}, {2026, 1, 1}},
        {{2026, 1, 31}, {2026, 2, 10}},
        {{2026, 2, 9}, {2026, 2, 10}},
        {{999, 12, 31}, {1000, 1, 1}},
    };
    for (const auto& [earlier, later] : earlierLater) {
        SCOPED_TRACE(earlier.rawValue().toStdString() + " < " + later.rawValue().toStdString());
        EXPECT_LT(earlier, later);
        EXPECT_LE(earlier, later);
        EXPECT_GT(later, earlier);
        EXPECT_GE(later, earlier);
        EXPECT_NE(earlier, later);
    }
}

TEST(TaskScheduleDay, EqualDaysHashAlike)
{
    // The day built from numbers and the one read from a key are the same entry, so three values
    // leave two. Swapping month and day gives a different one.
    const QSet<TaskScheduleDay> days{
        {2026, 3, 7}, *TaskScheduleDay::fromRaw(u"2026-03-07"), {2026, 7, 3}};
    EXPECT_EQ(days.size(), 2);
    EXPECT_TRUE(days.contains(TaskScheduleDay(2026, 3, 7)));
}

TEST(TaskScheduleDay, DayOfAnInstantIsTheLocalDayOfTheZone)
{
    struct Case {
        const char* zoneId;
        QDateTime instant;
        TaskScheduleDay expected;
    };
    // The same instant gives different days: 15:30 UTC is 00:30 on the 7th in Tokyo but still the
    // 6th in UTC. Kiritimati is 14 hours ahead, so 10:00 UTC on 31 December is already midnight of
    // 1 January.
    const Case cases[] = {
        // 00:30 in Tokyo is still the previous day in UTC.
        {"Asia/Tokyo", utc(2026, 3, 6, 15, 30), {2026, 3, 7}},
        {"UTC", utc(2026, 3, 6, 15, 30), {2026, 3, 6}},
        // 23:00 in São Paulo is already the next day in UTC.
        {"America/Sao_Paulo", utc(2026, 3, 7, 2, 0), {2026, 3, 6}},
        {"Pacific/Kiritimati", utc(2025, 12, 31, 10, 0), {2026, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoneId);
        EXPECT_EQ(TaskScheduleDay(c.instant, zone(c.zoneId)), c.expected);
    }
}

TEST(TaskScheduleDay, DateIsNoonOfTheDayAndReadsBackAsTheSameDay)
{
    struct Case {
        const char* zoneId;
        TaskScheduleDay day;
    };
    // A fixed number of hours after midnight would miss noon on the days when clocks change, so
    // those days are included, along with the first and last days that a key can name.
    const Case cases[] = {
        {"UTC", {2026, 3, 7}},
        {"Asia/Tokyo", {2024, 2, 29}},
        {"Europe/Berlin", {2026, 3, 29}},      // clocks go forward at 02:00
        {"Europe/Berlin", {2026, 10, 25}},     // and back at 03:00
        {"America/Sao_Paulo", {2018, 11, 4}},  // midnight itself was skipped
        {"America/Sao_Paulo", {2019, 2, 16}},  // and 23:00 repeated
        {"Australia/Lord_Howe", {2026, 4, 5}}, // a half-hour change
        {"UTC", {9999, 12, 31}},
        {"UTC", {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zoneId) + " " + c.day.rawValue().toStdString());
        const QTimeZone timeZone = zone(c.zoneId);
        const std::optional<QDateTime> noon = c.day.date(timeZone);
        // Stops the case here, since the optional is dereferenced just below.
        ASSERT_TRUE(noon.has_value());
        const QDateTime local = noon->toTimeZone(timeZone);
        EXPECT_EQ(local.time(), QTime(12, 0));
        // Going back through the same zone must return the day it started from.
        EXPECT_EQ(TaskScheduleDay(*noon, timeZone), c.day);
    }
}

TEST(TaskScheduleDay, NoonSkippedByTheClocksIsReadWithTheEarlierOffset)
{
    struct Case {
        const char* zoneId;
        TaskScheduleDay day;
        QDateTime expectedLocal;
    };
    // Noon is taken with the offset in force before the jump. Khartoum was at +2, so noon is 10:00
    // UTC, which reads 13:00 at the new +3. Apia was at -10, so noon on the 30th is 22:00 UTC,
    // which reads noon on the 31st at +14.
    const Case cases[] = {
        // The clocks went from 12:00 to 13:00.
        {"Africa/Khartoum", {2000, 1, 15}, QDateTime(QDate(2000, 1, 15), QTime(13, 0))},
        // The whole of 30 December 2011 was skipped.
        {"Pacific/Apia", {2011, 12, 30}, QDateTime(QDate(2011, 12, 31), QTime(12, 0))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoneId);
        const QTimeZone timeZone = zone(c.zoneId);
        const std::optional<QDateTime> noon = c.day.date(timeZone);
        ASSERT_TRUE(noon.has_value());
        const QDateTime local = noon->toTimeZone(timeZone);
        // Date and time are compared separately because the expected value carries no zone of its
        // own; comparing whole values would compare instants in the machine's zone.
        EXPECT_EQ(local.date(), c.expectedLocal.date());
        EXPECT_EQ(local.time(), c.expectedLocal.time());
    }
}

TEST(TaskScheduleDay, DateOfADayThatDoesNotExistIsNone)
{
    // A day can be constructed from any numbers without being checked; it is the conversion to an
    // instant that refuses one that doesn't exist.
    EXPECT_FALSE(TaskScheduleDay(2026, 2, 30).date(QTimeZone::utc()).has_value());
    EXPECT_FALSE(TaskScheduleDay(2026, 13, 1).date(QTimeZone::utc()).has_value());
    // The day is real here, but a default-constructed time zone is invalid, so there is no noon to
    // give.
    EXPECT_FALSE(TaskScheduleDay(2026, 3, 7).date(QTimeZone()).has_value());
}

TEST(TaskScheduleDay, InstantThatNamesNoDayGivesTheFirstDay)
{
    // This constructor can't report failure, so an invalid instant or zone falls back to 1 January
    // of year 1. Callers can't tell that result from the real first day.
    EXPECT_EQ(TaskScheduleDay(QDateTime(), QTimeZone::utc()), TaskScheduleDay(1, 1, 1));
    EXPECT_EQ(TaskScheduleDay(utc(2026, 3, 7, 12, 0), QTimeZone()), TaskScheduleDay(1, 1, 1));
}
