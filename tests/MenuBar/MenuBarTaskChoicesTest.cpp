/*
 * Checks which tasks the menu offers to start a timer for, which ones it offers while a timer
 * runs, and how the paused task is found again. The fixture makes tasks that would be offered by
 * default, and a test changes the one property that should rule a task out. The choices are given
 * a list sorted newest first, so ages in seconds decide the order of the expected titles.
 */
#include "MenuBar/MenuBarTaskChoices.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <gtest/gtest.h>

namespace {

const TaskCalendar utcMondayCalendar(QTimeZone::utc(), Qt::Monday);
// Three in the afternoon, UTC, which leaves room for a task later the same day and one just after
// midnight.
const QDateTime choicesNow(QDate(2025, 3, 12), QTime(15, 0), QTimeZone::utc());

class MenuBarTaskChoicesTest : public ::testing::Test {
protected:
    // Created `age` seconds before the others that are younger; scheduled for today.
    IssueTask* task(const QString& title, int age, std::optional<QDateTime> start = choicesNow)
    {
        // The records helper is made anew for each task with a moment `age` seconds back, so a
        // larger age means an older task.
        TestSupport::TestRecords records(store, choicesNow.addSecs(-age));
        IssueTask::Fields fields = records.taskFields(title);
        fields.statusRawValue = rawValue(TaskStatus::today);
        fields.scheduledAt = start;
        return records.task(fields);
    }
    QStringList titles(const QList<IssueTask*>& tasks)
    {
        QStringList result;
        for (const IssueTask* t : tasks)
            result << t->title();
        return result;
    }
    // Sorts its own copy of the list. The sort is not stable, so tasks need different ages for a
    // sure order.
    QList<IssueTask*> newestFirst(QList<IssueTask*> tasks)
    {
        std::sort(tasks.begin(), tasks.end(), [](const IssueTask* a, const IssueTask* b) {
            return a->createdAt() > b->createdAt();
        });
        return tasks;
    }

    TestSupport::TestStore store;
};

TEST_F(MenuBarTaskChoicesTest, KeepsTheEightNewestOfTodaysTasks)
{
    QList<IssueTask*> tasks;
    // T0 is the newest and T9 the oldest, so the limit of eight cuts off T8 and T9.
    for (int i = 0; i < 10; ++i)
        tasks << task(QStringLiteral("T%1").arg(i), i);
    EXPECT_EQ(
        titles(MenuBarTaskChoices::todaysTasks(newestFirst(tasks), utcMondayCalendar, choicesNow)),
        (QStringList{"T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7"}));
}

TEST_F(MenuBarTaskChoicesTest, LeavesOutWhatNoTimerShouldStartFor)
{
    task(QStringLiteral("open"), 1);
    IssueTask* blocker = task(QStringLiteral("blocker"), 2);
    IssueTask* blocked = task(QStringLiteral("blocked"), 3);
    // The blocker is still open here, which keeps this task out until the second half of the test.
    blocked->setBlockedBy(blocker);
    IssueTask* mirror = task(QStringLiteral("mirror"), 4);
    mirror->setSourceLink(QStringLiteral("ovvelmo://calendar/event-1"));
    IssueTask* done = task(QStringLiteral("done"), 5);
    done->setStatusRawValue(QStringLiteral("Concluidos"));
    // Later than the present moment but still today, so it is offered; the next one, 40 minutes
    // after it, falls on the following day and is not.
    task(QStringLiteral("tonight"), 6,
         QDateTime(choicesNow.date(), QTime(23, 30), QTimeZone::utc()));
    task(QStringLiteral("after midnight"), 7,
         QDateTime(choicesNow.date().addDays(1), QTime(0, 10), QTimeZone::utc()));
    task(QStringLiteral("unscheduled"), 8, std::nullopt);
    // Fetched once and used for both checks: the list holds pointers, so the change of status
    // below is seen without another fetch.
    const QList<IssueTask*> all = newestFirst(store.context().fetch<IssueTask>());

    EXPECT_EQ(titles(MenuBarTaskChoices::todaysTasks(all, utcMondayCalendar, choicesNow)),
              (QStringList{"open", "blocker", "tonight"}));

    // Finishing the blocker has two effects at once: it leaves the list itself, and the task it
    // held back takes its place.
    blocker->setStatusRawValue(QStringLiteral("Concluidos"));
    EXPECT_EQ(titles(MenuBarTaskChoices::todaysTasks(all, utcMondayCalendar, choicesNow)),
              (QStringList{"open", "blocked", "tonight"}));
}

TEST_F(MenuBarTaskChoicesTest, SwitchingOffersTheOthersAndThePausedTaskIsFoundByItsID)
{
    IssueTask* a = task(QStringLiteral("A"), 1);
    IssueTask* b = task(QStringLiteral("B"), 2);
    const QList<IssueTask*> today{a, b};
    // A running timer without a task excludes nothing, just as no timer does; one with a task
    // takes that task out of the offer.
    auto* withoutTask =
        store.insert<ActiveTaskSession>(choicesNow, nullptr, nullptr, choicesNow, choicesNow);
    auto* running = store.insert<ActiveTaskSession>(choicesNow, a, nullptr, choicesNow, choicesNow);
    EXPECT_EQ(MenuBarTaskChoices::switchableTasks(today, nullptr), today);
    EXPECT_EQ(MenuBarTaskChoices::switchableTasks(today, withoutTask), today);
    EXPECT_EQ(MenuBarTaskChoices::switchableTasks(today, running), QList<IssueTask*>{b});

    // The search goes by stable ID within the list passed in. An ID that matches no task there, or
    // no ID, gives null.
    EXPECT_EQ(MenuBarTaskChoices::pausedTask(today, b->stableID()), b);
    EXPECT_EQ(MenuBarTaskChoices::pausedTask(today, QStringLiteral("gone")), nullptr);
    EXPECT_EQ(MenuBarTaskChoices::pausedTask(today, std::nullopt), nullptr);
}

} // namespace
