#include "App/MainWindow/WindowWriteGate.h"
#include "App/MainWindow/MainWindowState.h"
#include "FakeMeetingSubmission.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Tasks/IssueTask.h"
#include "TempFolder.h"
#include "TestStore.h"

#include <gtest/gtest.h>

namespace {

using Phase = TimelineMeetingSubmissionPhase;

class WindowWriteGateTest : public ::testing::Test {
protected:
    TestSupport::TempFolder folder;
    TestSupport::TestStore store{folder.file(QStringLiteral("store.sqlite"))};
    FakeMeetingSubmission meeting;
    MainWindowState state{store.context(), &meeting};
    WriteGate& gate = state.writeGate();

    int storedTasks() { return int(store.reopen().fetch<IssueTask>().size()); }
};

} // namespace

// A store change waits only for a deletion of the local data; a global action also waits for a
// meeting being saved. A refused change never runs.
TEST_F(WindowWriteGateTest, RefusesWithTheReasonAndNeverRunsARefusedChange)
{
    const struct {
        Phase phase;
        bool resetting;
        WriteGate::Guard guard;
        bool runs;
    } cases[] = {
        {Phase::editing, false, WriteGate::Guard::globalAction, true},
        {Phase::saving, false, WriteGate::Guard::store, true},
        {Phase::saving, false, WriteGate::Guard::globalAction, false},
        {Phase::editing, true, WriteGate::Guard::store, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.phase) * 10 + int(c.resetting));
        meeting.setPhase(c.phase);
        state.setInfoMessage(std::nullopt);
        std::optional<LocalAccountLifecycle::ResetLease> lease;
        if (c.resetting)
            lease = LocalAccountLifecycle::beginReset();
        bool ran = false;
        const bool saved = gate.run(
            WriteGate::saveFailedText,
            [&](Store::ModelContext& context) {
                ran = true;
                context.insert(std::make_unique<IssueTask>(
                    IssueTask::Fields{.title = QStringLiteral("Pagar o aluguel")}));
            },
            c.guard);
        if (lease)
            LocalAccountLifecycle::finishReset(*lease);
        EXPECT_EQ(ran, c.runs);
        EXPECT_EQ(saved, c.runs);
        EXPECT_EQ(state.infoMessage().has_value(), !c.runs);
    }
    EXPECT_EQ(storedTasks(), 2) << "the two changes that ran are on disk";
}

// A failed save is reported once, under the change's own text, and keeps the change pending
// for the store's automatic save.
TEST_F(WindowWriteGateTest, AFailedSaveIsReportedOnceUnderItsTextAndKeepsTheChange)
{
    const QString createFailed = QStringLiteral("Não foi possível criar a tarefa: ");
    store.context().failNextSave(QStringLiteral("disco cheio"));
    const bool saved = gate.run(createFailed, [](Store::ModelContext& context) {
        context.insert(std::make_unique<IssueTask>(
            IssueTask::Fields{.title = QStringLiteral("Pagar o aluguel")}));
    });
    EXPECT_FALSE(saved);
    ASSERT_TRUE(state.saveErrorMessage());
    EXPECT_TRUE(state.saveErrorMessage()->startsWith(createFailed));
    EXPECT_TRUE(state.saveErrorMessage()->contains(QStringLiteral("disco cheio")));
    EXPECT_TRUE(store.context().hasChanges());

    state.setSaveErrorMessage(std::nullopt);
    EXPECT_TRUE(gate.save());
    EXPECT_EQ(state.saveErrorMessage(), std::nullopt);
    EXPECT_EQ(storedTasks(), 1);
}

// Saving while the local data are deleted takes the pending changes back instead.
TEST_F(WindowWriteGateTest, ASaveDuringADeletionRollsBackAndSaysWhy)
{
    store.context().insert(
        std::make_unique<IssueTask>(IssueTask::Fields{.title = QStringLiteral("Pagar")}));
    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    EXPECT_FALSE(gate.save());
    LocalAccountLifecycle::finishReset(*lease);
    EXPECT_EQ(state.infoMessage(), LocalAccountLifecycle::resetInProgressMessage);
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_EQ(storedTasks(), 0);
}

// A screen that shows its own failure gets the store's reason, and the window shows nothing;
// the changes stay pending as with save().
TEST_F(WindowWriteGateTest, AnInlineSaveAnswersTheReasonAndReportsNothingElse)
{
    store.context().insert(
        std::make_unique<IssueTask>(IssueTask::Fields{.title = QStringLiteral("Pagar")}));
    store.context().failNextSave(QStringLiteral("disco cheio"));
    const std::optional<QString> failure = gate.saveReportingInline();
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->contains(QStringLiteral("disco cheio")));
    EXPECT_EQ(state.saveErrorMessage(), std::nullopt);
    EXPECT_TRUE(store.context().hasChanges());

    EXPECT_EQ(gate.saveReportingInline(), std::nullopt);
    EXPECT_EQ(storedTasks(), 1);
}

TEST_F(WindowWriteGateTest, AnInlineSaveDuringADeletionRollsBackAndAnswersWhy)
{
    store.context().insert(
        std::make_unique<IssueTask>(IssueTask::Fields{.title = QStringLiteral("Pagar")}));
    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    const std::optional<QString> failure = gate.saveReportingInline();
    LocalAccountLifecycle::finishReset(*lease);
    EXPECT_EQ(failure, LocalAccountLifecycle::resetInProgressMessage);
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_EQ(storedTasks(), 0);
}

// A change of the user defaults is refused during a deletion as a store change is, and a screen
// that shows its own failure gets the reset's reason from its run.
TEST_F(WindowWriteGateTest, DefaultsChangesAndInlineRunsWaitForADeletion)
{
    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    bool defaultsWritten = false;
    const bool ran = gate.run([&] { defaultsWritten = true; });
    const std::optional<QString> inlineFailure =
        gate.runReportingInline([](Store::ModelContext& context) {
            context.insert(
                std::make_unique<IssueTask>(IssueTask::Fields{.title = QStringLiteral("Pagar")}));
        });
    LocalAccountLifecycle::finishReset(*lease);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(defaultsWritten);
    EXPECT_EQ(inlineFailure, LocalAccountLifecycle::resetInProgressMessage);
    EXPECT_FALSE(store.context().hasChanges());

    EXPECT_TRUE(gate.run([&] { defaultsWritten = true; }));
    EXPECT_TRUE(defaultsWritten);
}
