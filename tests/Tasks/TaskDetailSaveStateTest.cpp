/*
 * Drives the debounced save of a task detail by hand, with a fake clock in place of real time.
 * markChanged hands over the save action and starts a wait of 300 on that clock; when the wait
 * ends, or when flush is called first, the action runs and its outcome sets the phase. The tests
 * follow the phase, the unsaved flag and the number of saves through edits, failures, nested calls
 * and destruction.
 */
#include "Tasks/Detail/TaskDetailSaveState.h"
#include "FakeDebounceClock.h"
#include "Platform/Core/Result.h"

#include <gtest/gtest.h>

using Phase = TaskDetailSaveState::Phase;
using Platform::failure;
using SaveOutcome = Platform::Result<void, QString>;

namespace {

class TaskDetailSaveStateTest : public ::testing::Test {
protected:
    // A save action that counts its runs and fails while `failing` is set.
    TaskDetailSaveState::SaveAction countingSave()
    {
        return [this]() -> SaveOutcome {
            ++saves;
            // Runs before the outcome is decided, so a test can flush or edit while the state is
            // still in the middle of a save.
            if (during)
                during();
            if (failing)
                return failure(QStringLiteral("disco cheio"));
            return {};
        };
    }

    TestSupport::FakeDebounceClock clock;
    // Declared after the clock it waits on, and so destroyed before it: a wait still pending is
    // cancelled while the clock exists.
    TaskDetailSaveState state{clock.wait()};
    int saves = 0;
    bool failing = false;
    std::function<void()> during;
};

TEST_F(TaskDetailSaveStateTest, TwoEditsCloseTogetherSaveOnceAfterTheSecond)
{
    EXPECT_EQ(state.phase(), Phase::idle);
    state.markChanged(countingSave());
    clock.advance(100);
    state.markChanged(countingSave());
    EXPECT_EQ(state.phase(), Phase::pending);
    // One wait, not two: the second edit replaced the wait of the first.
    EXPECT_EQ(clock.pendingWaits(), 1);
    // The second edit came at 100, so the save is due at 400. This step reaches 399, and the next
    // one completes it.
    clock.advance(299);
    EXPECT_EQ(saves, 0);
    clock.advance(1);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(state.phase(), Phase::saved);
    EXPECT_FALSE(state.hasUnsavedChanges());
}

TEST_F(TaskDetailSaveStateTest, FlushWithNothingUnsavedKeepsThePhaseButCancelsTheWait)
{
    EXPECT_EQ(state.flush(), std::nullopt);
    EXPECT_EQ(state.phase(), Phase::idle);
    state.markChanged(countingSave());
    state.flush();
    EXPECT_EQ(state.phase(), Phase::saved);
    EXPECT_EQ(clock.pendingWaits(), 0);
    EXPECT_EQ(state.flush(), std::nullopt);
    EXPECT_EQ(state.phase(), Phase::saved);
    EXPECT_EQ(saves, 1);
}

TEST_F(TaskDetailSaveStateTest, AFlushFromInsideASaveStartsNoSecondSave)
{
    // Seeded with a text, so finding nullopt below proves that the inner flush ran and returned no
    // error.
    std::optional<QString> nested = QStringLiteral("não chamado");
    during = [&] { nested = state.flush(); };
    state.markChanged(countingSave());
    state.flush();
    EXPECT_EQ(nested, std::nullopt);
    EXPECT_EQ(saves, 1);
}

TEST_F(TaskDetailSaveStateTest, AnEditDuringASaveStaysPendingWhateverTheOutcome)
{
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        // Each round gets its own state, which starts idle whatever the round before ended in.
        TaskDetailSaveState local(clock.wait());
        failing = fails;
        saves = 0;
        during = [&] {
            during = nullptr;
            local.markChanged(countingSave());
        };
        local.markChanged(countingSave());
        local.flush();
        // Pending even when the save went well: that save began before the newer edit and does not
        // cover it.
        EXPECT_EQ(local.phase(), Phase::pending);
        EXPECT_TRUE(local.hasUnsavedChanges());
        failing = false;
        clock.advance(300);
        // One save from the flush, and one from the wait that the inner edit started.
        EXPECT_EQ(saves, 2);
        EXPECT_EQ(local.phase(), Phase::saved);
    }
}

TEST_F(TaskDetailSaveStateTest, InvalidateKeepsTheEditUnsavedUntilTheNextFlush)
{
    state.markChanged(countingSave());
    state.invalidate();
    // Well past 300, so a wait that had survived invalidate would have saved by now.
    clock.advance(1000);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(state.phase(), Phase::pending);
    EXPECT_TRUE(state.hasUnsavedChanges());
    state.flush();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(state.phase(), Phase::saved);
}

TEST_F(TaskDetailSaveStateTest, AFailedSaveKeepsTheEditAndARetrySavesIt)
{
    failing = true;
    state.markChanged(countingSave());
    clock.advance(300);
    EXPECT_EQ(state.phase(), Phase::failed);
    EXPECT_EQ(state.lastError(), QStringLiteral("disco cheio"));
    EXPECT_TRUE(state.hasUnsavedChanges());
    EXPECT_EQ(state.flush(), QStringLiteral("disco cheio")); // a failed retry stays failed
    EXPECT_EQ(state.phase(), Phase::failed);
    failing = false;
    EXPECT_EQ(state.flush(), std::nullopt);
    // The wait, the failed flush and the good flush each ran the action once.
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(state.phase(), Phase::saved);
    EXPECT_EQ(state.lastError(), std::nullopt);
}

TEST_F(TaskDetailSaveStateTest, AWaitThatFailsPutsTheStateInFailedWithoutSaving)
{
    clock.failWaitsWith(QStringLiteral("relógio parado"));
    state.markChanged(countingSave());
    clock.advance(300);
    // The error comes from the wait itself, so the action is not run, yet the edit stays unsaved
    // for a retry.
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(state.phase(), Phase::failed);
    EXPECT_EQ(state.lastError(), QStringLiteral("relógio parado"));
    EXPECT_TRUE(state.hasUnsavedChanges());
}

TEST_F(TaskDetailSaveStateTest, SettingAPhaseItAlreadyHasDoesNotNotify)
{
    int phaseSignals = 0;
    int unsavedSignals = 0;
    QObject::connect(&state, &TaskDetailSaveState::phaseChanged, [&] { ++phaseSignals; });
    QObject::connect(&state, &TaskDetailSaveState::hasUnsavedChangesChanged,
                     [&] { ++unsavedSignals; });
    state.markChanged(countingSave());
    // The state is already pending with unsaved changes, so this edit restarts the wait but emits
    // neither signal again.
    state.markChanged(countingSave());
    EXPECT_EQ(phaseSignals, 1);
    EXPECT_EQ(unsavedSignals, 1);
}

TEST_F(TaskDetailSaveStateTest, ADestroyedStateCancelsItsWait)
{
    {
        TaskDetailSaveState local(clock.wait());
        local.markChanged(countingSave());
        EXPECT_EQ(clock.pendingWaits(), 1);
    }
    // A wait left behind could end later and reach a state that no longer exists.
    EXPECT_EQ(clock.pendingWaits(), 0);
}

} // namespace
