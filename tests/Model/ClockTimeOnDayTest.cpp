/*
 * Checks how a day, an hour, a minute and a zone become an instant. One table covers an ordinary
 * day, both yearly clock changes in Berlin and a zone without changes, and the second test covers
 * input that gives no value.
 */
#include "Model/Common/ClockTimeOnDay.h"

#include <gtest/gtest.h>

namespace {

QDateTime utc(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
}

} // namespace

TEST(ClockTimeOnDay, PlacesAWallClockTimeAsTheCalendarDoes)
{
    struct Case {
        const char* name;
        const char* zone;
        QDate day;
        int hour, minute;
        QDateTime expected;
    };
    const Case cases[] = {
        {"an ordinary day", "America/Sao_Paulo", QDate(2026, 3, 4), 9, 15, utc(2026, 3, 4, 12, 15)},
        // Berlin skipped from 02:00 to 03:00 on 29 March 2026: the skipped time moves to the first
        // instant after the skip.
        {"a skipped time", "Europe/Berlin", QDate(2026, 3, 29), 2, 30, utc(2026, 3, 29, 1)},
        {"just after the skip", "Europe/Berlin", QDate(2026, 3, 29), 3, 0, utc(2026, 3, 29, 1)},
        // Berlin showed 02:00 to 03:00 twice on 25 October 2026: the first is taken.
        {"a repeated time", "Europe/Berlin", QDate(2026, 10, 25), 2, 30, utc(2026, 10, 25, 0, 30)},
        {"a zone without changes", "UTC", QDate(2026, 3, 4), 23, 59, utc(2026, 3, 4, 23, 59)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid());
        const std::optional<QDateTime> placed = clockTimeOnDay(c.day, c.hour, c.minute, zone);
        ASSERT_TRUE(placed.has_value());
        // QDateTime equality compares instants, so a UTC expectation matches a result held in
        // another zone: 09:15 in São Paulo, at UTC-3, equals 12:15 UTC. That is why the zone needs
        // its own check below.
        EXPECT_EQ(*placed, c.expected);
        EXPECT_EQ(placed->timeZone(), zone);
    }
}

TEST(ClockTimeOnDay, NothingForAnInvalidDayTimeOrZone)
{
    // Valid, so each of the next three calls has a single reason to give nothing.
    const QTimeZone zone("Europe/Berlin");
    EXPECT_FALSE(clockTimeOnDay(QDate(), 9, 0, zone).has_value());
    EXPECT_FALSE(clockTimeOnDay(QDate(2026, 3, 4), 24, 0, zone).has_value());
    EXPECT_FALSE(clockTimeOnDay(QDate(2026, 3, 4), 9, 60, zone).has_value());
    EXPECT_FALSE(clockTimeOnDay(QDate(2026, 3, 4), 9, 0, QTimeZone()).has_value());
}
