/*
 * Checks that setSchedule leaves a task with one schedule shape, timed, date-only or none, and
 * with a planned duration that fits it. The first test moves tasks between shapes and compares
 * both the combined taskSchedule and the separate day key and start time, so a leftover from the
 * old shape would show. The second pins the text form of the day key.
 */
#include "Commands/TaskScheduleCommands.h"
#include "Model/Tasks/IssueTask.h"

#include <gtest/gtest.h>

using namespace IssueCommands;

TEST(TaskScheduleCommands, SetScheduleWritesOneShapeWithItsPlannedDuration)
{
    const QDateTime before = QDateTime(QDate(2026, 4, 1), QTime(8, 0), Qt::UTC);
    const QDateTime start = QDateTime(QDate(2026, 4, 2), QTime(14, 30), Qt::UTC);
    // One day before start, and unlike the other times used here, so the updatedAt check can't
    // pass by picking up a schedule time.
    const QDateTime now = start.addDays(-1);
    const TaskScheduleDay day(2026, 4, 3);
    const struct {
        const char* name;
        TaskSchedule previous;
        TaskSchedule next;
        // No value means keep the present plan, which works only when the previous schedule was
        // timed: 1800 survives timed over timed but becomes 0 over a day. A given value replaces
        // the plan, with -5 stored as 0.
        std::optional<qint64> planned;
        qint64 expectedPlanned;
    } cases[] = {
        {"timed over timed keeps the plan", TaskSchedule::timed(before), TaskSchedule::timed(start),
         std::nullopt, 1800},
        {"timed over a day plans nothing", TaskSchedule::dateOnly(day), TaskSchedule::timed(start),
         std::nullopt, 0},
        {"timed with a duration", TaskSchedule::none(), TaskSchedule::timed(start), 900, 900},
        {"a negative duration is none", TaskSchedule::timed(before), TaskSchedule::timed(start), -5,
         0},
        {"a day plans nothing", TaskSchedule::timed(before), TaskSchedule::dateOnly(day), 900, 0},
        {"none clears", TaskSchedule::timed(before), TaskSchedule::none(), 900, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IssueTask::Fields fields;
        fields.scheduledDayKey = c.previous.day() ? c.previous.day()->rawValue() : QString();
        fields.scheduledAt = c.previous.start();
        // Seeded for each shape, even a day or none, so an expected 0 proves that the command
        // cleared it.
        fields.plannedDurationSeconds = 1800;
        IssueTask task(fields);

        setSchedule(c.next, c.planned, task, now);

        EXPECT_EQ(task.taskSchedule(), c.next);
        EXPECT_EQ(task.scheduledDayKey(), c.next.day() ? c.next.day()->rawValue() : QString());
        EXPECT_EQ(task.scheduledAt(), c.next.start());
        EXPECT_EQ(task.plannedDurationSeconds(), c.expectedPlanned);
        EXPECT_EQ(task.updatedAt(), now);
    }
}

TEST(TaskScheduleCommands, SetScheduleWritesZeroPaddedDayKeys)
{
    const QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    // The year is padded to four digits as well, so 987 gives "0987-01-02".
    const std::pair<TaskScheduleDay, const char*> days[] = {
        {TaskScheduleDay(2026, 3, 7), "2026-03-07"}, {TaskScheduleDay(987, 1, 2), "0987-01-02"}};
    for (const auto& [day, key] : days) {
        IssueTask task(IssueTask::Fields{});
        setSchedule(TaskSchedule::dateOnly(day), 600, task, now);
        EXPECT_EQ(task.scheduledDayKey(), QString::fromLatin1(key));
        EXPECT_EQ(task.plannedDurationSeconds(), 0);
        EXPECT_EQ(task.updatedAt(), now);
    }
}
