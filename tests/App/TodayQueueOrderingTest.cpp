#include "App/MainWindow/MainWindowState.h"
#include "Commands/TaskScheduleCommands.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskSchedule.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Tasks/Actions/TaskActions.h"
#include "Tasks/Board/TaskBoardDrop.h"
#include "TestStore.h"

#include <gtest/gtest.h>

namespace {

// A morning on the machine's own calendar, which the queue plans on.
QDateTime queueMorning(int hour, int minute)
{
    // The date is fixed and has no zone given, so Qt reads it as local time and results do not
    // depend on the day of the run.
    return QDateTime(QDate(2026, 12, 17), QTime(hour, minute));
}

class TodayQueueOrderingTest : public ::testing::Test {
protected:
    // Set before the test body runs, so the tasks and the actions both see 9:02 as now.
    void SetUp() override { store.context().setClock(clock); }

    // A today task of half an hour, at `start` when given.
    IssueTask* todayTask(const QString& title, std::optional<QDateTime> start, double order,
                         ExecutionStatus status = ExecutionStatus::todo)
    {
        auto* task =
            store.insert<IssueTask>(IssueTask::Fields{.title = title,
                                                      .statusRawValue = rawValue(TaskStatus::today),
                                                      .executionStatusRawValue = rawValue(status),
                                                      .boardOrder = order});
        // 1800 is the length in seconds. Without a start the task is tied to the day only, which
        // lets a test queue a task that has no time yet.
        IssueCommands::setSchedule(
            start ? TaskSchedule::timed(*start)
                  : TaskSchedule::dateOnly(TaskCalendar::current().day(queueMorning(9, 0))),
            1800, *task, queueMorning(8, 0));
        // Saving here means a later hasChanges() check speaks for the action alone. EXPECT is used
        // because ASSERT cannot return from a function that yields a value.
        EXPECT_TRUE(store.context().save().ok());
        return task;
    }

    static QList<QTime> starts(const QList<IssueTask*>& tasks)
    {
        QList<QTime> times;
        // A task with no start adds a null QTime, so it fails the comparison instead of shortening
        // the list.
        for (const IssueTask* task : tasks)
            times.append(task->scheduledAt() ? task->scheduledAt()->time() : QTime());
        return times;
    }
    static QList<double> orders(const QList<IssueTask*>& tasks)
    {
        QList<double> values;
        for (const IssueTask* task : tasks)
            values.append(task->boardOrder());
        return values;
    }

    // Declaration order matters: state is built on the store's context and actions on state.
    // Members are destroyed in reverse, so the clock and the store outlive both.
    const Platform::ManualClock clock{queueMorning(9, 2)};
    TestSupport::TestStore store;
    MainWindowState state{store.context(), nullptr};
    TaskActions actions{state, {}};
};

} // namespace

TEST_F(TodayQueueOrderingTest, ADropInsideTheQueueRenumbersAndTimesItBackToBack)
{
    IssueTask* a = todayTask(QStringLiteral("A"), queueMorning(10, 0), 0);
    IssueTask* b = todayTask(QStringLiteral("B"), queueMorning(11, 0), 1);
    IssueTask* c = todayTask(QStringLiteral("C"), queueMorning(12, 0), 2);

    // The list is the whole column after the drop. C goes from order 2 to 0, and the 10:00 start
    // stays with the head of the queue, not with A, which had it.
    ASSERT_TRUE(actions.reorderBoard(c, ExecutionStatus::todo, {c, a, b}));
    EXPECT_EQ(orders({c, a, b}), (QList<double>{0, 1, 2}));
    // The queue starts at its first task (10:00), later than now.
    EXPECT_EQ(starts({c, a, b}), (QList<QTime>{{10, 0}, {10, 30}, {11, 0}}));
    // Nothing is left pending, so reorderBoard() saves its own edits.
    EXPECT_FALSE(store.context().hasChanges());
}

TEST_F(TodayQueueOrderingTest, TheQueueStartsNoEarlierThanNowOnAFiveMinuteMark)
{
    IssueTask* a = todayTask(QStringLiteral("A"), queueMorning(8, 0), 0);
    IssueTask* b = todayTask(QStringLiteral("B"), std::nullopt, 1);
    // A's 8:00 has passed and B has no time, so now decides: 9:02 rounds up to 9:05, and A follows
    // 30 minutes later at 9:35.
    ASSERT_TRUE(actions.reorderBoard(b, ExecutionStatus::todo, {b, a}));
    EXPECT_EQ(starts({b, a}), (QList<QTime>{{9, 5}, {9, 35}}));
}

TEST_F(TodayQueueOrderingTest, LeavingTheQueueRetimesWhatRemainsAndKeepsTheMovedStart)
{
    IssueTask* a = todayTask(QStringLiteral("A"), queueMorning(10, 0), 0);
    IssueTask* b = todayTask(QStringLiteral("B"), queueMorning(10, 30), 1);
    IssueTask* c = todayTask(QStringLiteral("C"), queueMorning(11, 0), 2);
    IssueTask* doing = todayTask(QStringLiteral("D"), std::nullopt, 0, ExecutionStatus::doing);

    // Only the column being entered is listed. The action must find the remaining queue itself and
    // close its gap, taking B from 1 to 0 and C from 2 to 1.
    ASSERT_TRUE(actions.reorderBoard(a, ExecutionStatus::doing, {a, doing}));
    EXPECT_EQ(a->executionStatus(), ExecutionStatus::doing);
    EXPECT_EQ(a->scheduledAt(), queueMorning(10, 0));
    EXPECT_EQ(orders({a, doing}), (QList<double>{0, 1}));
    EXPECT_EQ(orders({b, c}), (QList<double>{0, 1}));
    // The remaining queue starts at its first task; the moved task's block stays busy.
    EXPECT_EQ(starts({b, c}), (QList<QTime>{{10, 30}, {11, 0}}));
}

TEST_F(TodayQueueOrderingTest, BusyBlocksAndAMinimumStartAreKeptClear)
{
    IssueTask* done = todayTask(QStringLiteral("Feita"), queueMorning(9, 45), 0);
    // These two edits are stored by the save inside the next todayTask() call. The completed task
    // still occupies 9:45 to 10:15.
    done->setStatusRawValue(rawValue(TaskStatus::completed));
    done->setCompletedAt(queueMorning(9, 0));
    IssueTask* a = todayTask(QStringLiteral("A"), queueMorning(9, 30), 0);
    IssueTask* b = todayTask(QStringLiteral("B"), queueMorning(11, 0), 1);
    IssueTask* moved = todayTask(QStringLiteral("M"), std::nullopt, 0, ExecutionStatus::doing);

    // The last argument is the earliest start for the moved task. A takes 10:15 to 10:45, and the
    // time until 12:00 stays empty: B is not pulled forward into it, because board order wins over
    // filling gaps.
    ASSERT_TRUE(
        actions.reorderBoard(moved, ExecutionStatus::todo, {a, moved, b}, {}, queueMorning(12, 0)));
    // A's half hour from 9:30 would cross the completed block at 9:45 and goes after it; the
    // moved task waits for its minimum; B follows it.
    EXPECT_EQ(starts({a, moved, b}), (QList<QTime>{{10, 15}, {12, 0}, {12, 30}}));
    EXPECT_EQ(done->scheduledAt(), queueMorning(9, 45));
}

TEST_F(TodayQueueOrderingTest, BetweenOtherColumnsNoStartChanges)
{
    IssueTask* queued = todayTask(QStringLiteral("Q"), queueMorning(15, 0), 0);
    IssueTask* doing =
        todayTask(QStringLiteral("D"), queueMorning(14, 0), 0, ExecutionStatus::doing);
    ASSERT_TRUE(actions.reorderBoard(doing, ExecutionStatus::blocked, {doing}));
    EXPECT_EQ(doing->executionStatus(), ExecutionStatus::blocked);
    EXPECT_EQ(queued->scheduledAt(), queueMorning(15, 0));
    EXPECT_EQ(doing->scheduledAt(), queueMorning(14, 0));
}

TEST_F(TodayQueueOrderingTest, AMenuStatusChangeRetimesTheQueueOrSaysWhyItCannot)
{
    IssueTask* a = todayTask(QStringLiteral("A"), queueMorning(10, 0), 0);
    IssueTask* b = todayTask(QStringLiteral("B"), queueMorning(11, 0), 1);
    // No order is passed here, yet B is still renumbered from 1 to 0. It becomes the first task,
    // so its own 11:00 is kept rather than moved up to A's slot.
    actions.setTaskStatus(a, ExecutionStatus::done);
    EXPECT_EQ(a->executionStatus(), ExecutionStatus::done);
    EXPECT_EQ(b->scheduledAt(), queueMorning(11, 0)) << "the queue starts at its first task";
    EXPECT_EQ(b->boardOrder(), 0);
    EXPECT_FALSE(store.context().hasChanges());

    IssueTask* held = todayTask(QStringLiteral("Presa"), std::nullopt, 0, ExecutionStatus::blocked);
    held->setBlockedBy(b);
    actions.setTaskStatus(held, ExecutionStatus::doing);
    EXPECT_EQ(held->executionStatus(), ExecutionStatus::blocked);
    EXPECT_EQ(state.infoMessage(), TaskBoardDropPlan::blockedOpenMessage);
}
