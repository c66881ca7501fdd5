/*
 * Checks how a day key and an optional start combine into one schedule that is none, date-only or
 * timed. The two stored fields are read through the constructor and compared with values built by
 * the named factories, so the case table also rests on the equality that the last test pins down.
 */
#include "Model/Tasks/TaskSchedule.h"

#include <gtest/gtest.h>

namespace {

// Falls on 9 March 2026, the same day as a date-only value used below, so those two can differ
// only by kind.
const QDateTime start(QDate(2026, 3, 9), QTime(14, 30), QTimeZone::utc());

} // namespace

TEST(TaskSchedule, ReadsAnyCombinationOfTheStoredFields)
{
    struct Case {
        const char* label;
        QString dayKey;
        std::optional<QDateTime> scheduledAt;
        TaskSchedule expected;
    };
    // A valid start decides alone, even beside a key such as 2026-02-30. Without one, the key
    // counts only if it names a real day in year-month-day form; otherwise the result is none.
    const Case cases[] = {
        {"day key only", "2026-03-07", std::nullopt, TaskSchedule::dateOnly({2026, 3, 7})},
        {"start only", "", start, TaskSchedule::timed(start)},
        {"start wins over another day", "2026-03-07", start, TaskSchedule::timed(start)},
        {"start wins over a bad key", "2026-02-30", start, TaskSchedule::timed(start)},
        {"neither", "", std::nullopt, TaskSchedule::none()},
        {"key of no real day", "2026-02-30", std::nullopt, TaskSchedule::none()},
        {"key not in the fixed form", "7/3/2026", std::nullopt, TaskSchedule::none()},
        {"invalid start is no start", "2026-03-07", QDateTime(),
         TaskSchedule::dateOnly({2026, 3, 7})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(TaskSchedule(c.dayKey, c.scheduledAt), c.expected);
    }
}

TEST(TaskSchedule, KindAndPayload)
{
    const TaskSchedule dateOnly = TaskSchedule::dateOnly({2026, 3, 7});
    EXPECT_EQ(dateOnly.kind(), TaskSchedule::Kind::dateOnly);
    EXPECT_EQ(dateOnly.day(), TaskScheduleDay(2026, 3, 7));
    EXPECT_FALSE(dateOnly.start().has_value());

    const TaskSchedule timed = TaskSchedule::timed(start);
    EXPECT_EQ(timed.kind(), TaskSchedule::Kind::timed);
    EXPECT_EQ(timed.start(), start);
    EXPECT_FALSE(timed.day().has_value());

    EXPECT_EQ(TaskSchedule().kind(), TaskSchedule::Kind::none);
    EXPECT_FALSE(TaskSchedule().day().has_value());
    EXPECT_FALSE(TaskSchedule().start().has_value());
}

TEST(TaskSchedule, EqualWhenKindAndPayloadAgree)
{
    // 14:30 UTC is 11:30 in São Paulo: the clock reading differs but the instant does not, so the
    // schedules must be equal.
    const QDateTime sameInstantElsewhere = start.toTimeZone(QTimeZone("America/Sao_Paulo"));
    EXPECT_EQ(TaskSchedule::timed(start), TaskSchedule::timed(sameInstantElsewhere));
    EXPECT_NE(TaskSchedule::timed(start), TaskSchedule::timed(start.addSecs(60)));
    EXPECT_NE(TaskSchedule::dateOnly({2026, 3, 9}), TaskSchedule::dateOnly({2026, 3, 10}));
    EXPECT_NE(TaskSchedule::dateOnly({2026, 3, 9}), TaskSchedule::timed(start));
    EXPECT_NE(TaskSchedule::dateOnly({2026, 3, 9}), TaskSchedule::none());
    EXPECT_EQ(TaskSchedule::none(), TaskSchedule());
}
