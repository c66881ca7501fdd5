/*
 * Checks the action a task detail uses to save: it writes the store at once, returns the outcome,
 * and leaves the reminder refresh to a later turn of the event loop. Each test builds the action
 * with a sync that counts its runs, calls it, then turns the loop with qWait(0) and reads the
 * counters. The refresh is expected after a good save in a process with no flag set and no account
 * reset under way.
 */
#include "Tasks/Detail/TaskDetailSaveAction.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Core/Result.h"
#include "TestRecords.h"
#include "TestScreenContext.h"
#include "TestStore.h"
#include "TestTime.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class TaskDetailSaveActionTest : public ::testing::Test {
protected:
    TaskReminderSync countingSync()
    {
        return [this](const QList<IssueTask*>& tasks, const QDateTime&) {
            ++reminderRuns;
            lastTaskCount = tasks.size();
        };
    }

    TestSupport::TestStore store;
    TestSupport::TestScreenContext screen{store.context()};
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 10, 9, 0)};
    int reminderRuns = 0;
    qsizetype lastTaskCount = 0;
};

TEST_F(TaskDetailSaveActionTest, SavesPendingChangesAndThenRefreshesTheReminders)
{
    records.task(QStringLiteral("um"));
    records.task(QStringLiteral("dois"));
    auto save = makeTaskDetailSaveAction(screen.context, ProcessFlags{}, countingSync());
    EXPECT_TRUE(save().ok());
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_EQ(reminderRuns, 0); // on a later turn of the event loop
    QTest::qWait(0);
    EXPECT_EQ(reminderRuns, 1);
    EXPECT_EQ(lastTaskCount, 2);
    EXPECT_TRUE(save().ok()); // nothing to save still counts as saved
}

TEST_F(TaskDetailSaveActionTest, IsolatedProcessesSaveButNeverRefreshReminders)
{
    // One flag is set per round, so each has to hold the refresh back by itself; the single wait
    // after the loop would let through a refresh queued in any round.
    for (const ProcessFlags flags :
         {ProcessFlags{true, false, false}, ProcessFlags{false, true, false},
          ProcessFlags{false, false, true}}) {
        records.task();
        auto save = makeTaskDetailSaveAction(screen.context, flags, countingSync());
        EXPECT_TRUE(save().ok());
        EXPECT_FALSE(store.context().hasChanges());
    }
    QTest::qWait(0);
    EXPECT_EQ(reminderRuns, 0);
}

TEST_F(TaskDetailSaveActionTest, AFailedSaveIsReportedAndRefreshesNothing)
{
    records.task();
    store.context().failNextSave(QStringLiteral("disco cheio"));
    auto save = makeTaskDetailSaveAction(screen.context, ProcessFlags{}, countingSync());
    const auto outcome = save();
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error(), QStringLiteral("disco cheio"));
    // A failed save must leave the records pending, or a later save would have nothing left to
    // write.
    EXPECT_TRUE(store.context().hasChanges());
    QTest::qWait(0);
    EXPECT_EQ(reminderRuns, 0);
}

TEST_F(TaskDetailSaveActionTest, AResetBegunAfterTheSaveSkipsTheRefresh)
{
    auto save = makeTaskDetailSaveAction(screen.context, ProcessFlags{}, countingSync());
    EXPECT_TRUE(save().ok());
    // The refresh is already due when the reset begins, so the reset has to be looked for when the
    // refresh runs, not when save() is called.
    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    QTest::qWait(0);
    // Finished only after the wait, so that the queued refresh meets a reset still running.
    LocalAccountLifecycle::finishReset(*lease);
    EXPECT_EQ(reminderRuns, 0);
}

} // namespace
