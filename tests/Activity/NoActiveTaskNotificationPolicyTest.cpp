/*
 * Checks when a reminder to pick a task is due and how its identifier is formed. Each case turns
 * short task descriptions into stored tasks and asks the policy twice, without and with isolation.
 * The reminder is held back when at least one open task of today is in progress.
 */
#include "Activity/NoActiveTaskNotificationPolicy.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "TestStore.h"

#include "TestCalendar.h"
#include <gtest/gtest.h>

using TestSupport::saoPaulo;
using TestSupport::saoPauloCalendar;

namespace {

const QDateTime policyNow(QDate(2026, 3, 7), QTime(9, 0), saoPaulo);

// By default a task is in progress, not completed and has no date. A case therefore names only
// what differs, and the default alone does not hold the reminder back, since it does not belong to
// today.
struct TaskShape {
    const char* status = "Inbox";
    const char* execution = "Em progresso";
    std::optional<QDateTime> scheduledAt;
    const char* dayKey = "";
    const char* sourceLink = "";
};

} // namespace

TEST(NoActiveTaskNotificationPolicy, DueWhenNoTaskOfTodayIsInProgress)
{
    const QDateTime todayAtTen = policyNow.addSecs(3600);
    // Today can be given by a time or by a day key; either one is enough. The completed task and
    // the calendar mirror are in progress and timed today, so only the status or the link stops
    // them from counting. The unscheduled case holds one task with default values, unlike the
    // first case, which holds none.
    const struct {
        const char* name;
        QList<TaskShape> tasks;
        bool due;
    } cases[] = {
        {"no tasks", {}, true},
        {"timed today and doing", {{.scheduledAt = todayAtTen}}, false},
        {"dated today and doing", {{.dayKey = "2026-03-07"}}, false},
        {"an unknown list status still counts",
         {{.status = "Arquivo", .dayKey = "2026-03-07"}},
         false},
        {"timed yesterday", {{.scheduledAt = todayAtTen.addDays(-1)}}, true},
        {"dated tomorrow", {{.dayKey = "2026-03-08"}}, true},
        {"unscheduled", {{}}, true},
        {"completed", {{.status = "Concluidos", .scheduledAt = todayAtTen}}, true},
        {"a calendar mirror",
         {{.scheduledAt = todayAtTen, .sourceLink = "ovvelmo://calendar/evento-1"}},
         true},
        {"today but to do", {{.execution = "A fazer", .scheduledAt = todayAtTen}}, true},
        {"one of several in progress",
         {{.execution = "A fazer", .scheduledAt = todayAtTen}, {.dayKey = "2026-03-07"}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case keeps the tasks of earlier rows out; it must outlive the task
        // pointers gathered below.
        TestSupport::TestStore store;
        QList<IssueTask*> tasks;
        for (const TaskShape& shape : c.tasks) {
            IssueTask* task = store.insert<IssueTask>();
            task->setStatusRawValue(shape.status);
            task->setExecutionStatusRawValue(shape.execution);
            task->setScheduledAt(shape.scheduledAt);
            task->setScheduledDayKey(shape.dayKey);
            if (*shape.sourceLink)
                task->setSourceLink(QString(shape.sourceLink));
            tasks.append(task);
        }
        EXPECT_EQ(
            NoActiveTaskNotificationPolicy::shouldNotify(tasks, false, saoPauloCalendar, policyNow),
            c.due);
        // The same tasks are asked about again with isolation on, which overrides even the cases
        // where a reminder is due.
        EXPECT_FALSE(
            NoActiveTaskNotificationPolicy::shouldNotify(tasks, true, saoPauloCalendar, policyNow))
            << "never under isolation";
    }
}

TEST(NoActiveTaskNotificationPolicy, SourceIDNamesTheTriggerAndTheWholeSecond)
{
    // The 900 milliseconds show that the time is cut and not rounded: the ID ends in 1700000000,
    // where rounding would give 1700000001.
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(1'700'000'000'900, Qt::UTC);
    EXPECT_EQ(
        NoActiveTaskNotificationPolicy::sourceID(NoActiveTaskNotificationTrigger::launch, moment),
        "ovvelmo.no-active-task.launch.1700000000");
    EXPECT_EQ(NoActiveTaskNotificationPolicy::sourceID(
                  NoActiveTaskNotificationTrigger::recorderResume, moment.addSecs(1)),
              "ovvelmo.no-active-task.recorder-resume.1700000001");
}
