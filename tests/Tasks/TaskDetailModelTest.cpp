/*
 * Tests the task inspector's model against a store, a fake host and clocks that the tests control.
 * Edits change the task at once, and saving follows after a pause that the tests end by advancing
 * the debounce clock; opening and closing the inspector save without that wait. Status changes and
 * checklist deletions go through the host, whose answers and recorded calls the tests set and
 * inspect. The rest covers the rules for dependencies, tracked time, comments, history and links.
 */
#include "Tasks/Detail/TaskDetailModel.h"
#include "Commands/ChecklistCommands.h"
#include "Commands/TaskCommands.h"
#include "FakeDebounceClock.h"
#include "FakeTaskDetailHost.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Model/Tasks/TaskComment.h"
#include "SteppingClock.h"
#include "Tasks/Detail/TaskDetailTexts.h"
#include "TestRecords.h"
#include "TestScreenContext.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

using Phase = TaskDetailSaveState::Phase;

namespace {

// GoogleTest builds a new fixture for each test, so the store, the clocks and the flags below
// start afresh and no test sees another's edits.
class TaskDetailModelTest : public ::testing::Test {
protected:
    // Installs the stepping clock in the store's context before the model is built, so edits are
    // stamped with controlled times. The tracking service reads the fixture's flag at each call,
    // which lets a test flip it after the model exists. Messages from saveFailed gather in
    // reported. The callbacks hold the fixture, so a model must not outlive it.
    std::unique_ptr<TaskDetailModel> makeModel(IssueTask& shown)
    {
        store.context().setClock(editClock);
        TaskDetailModel::Services services;
        services.waitForDebounce = clock.wait();
        services.automaticTracking = [this] { return automaticTracking; };
        auto model = std::make_unique<TaskDetailModel>(screen.context, shown, host, services);
        QObject::connect(model.get(), &TaskDetailModel::saveFailed,
                         [this](const QString& message) { reported.push_back(message); });
        return model;
    }

    // Comes first because screen, records and host are built from it. Members are destroyed in
    // reverse order, so the store also outlasts them.
    TestSupport::TestStore store;
    TestSupport::TestScreenContext screen{store.context()};
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 10, 9, 0)};
    TestSupport::FakeDebounceClock clock;
    TestSupport::SteppingClock editClock{TestSupport::utc(2026, 3, 10, 10, 0)};
    TestSupport::FakeTaskDetailHost host{store.context(), [this] { return editClock.last(); }};
    QStringList reported;
    bool automaticTracking = true;
};

TEST_F(TaskDetailModelTest, OpeningSavesAtOnceAndEditsSaveAfterThePause)
{
    IssueTask* task = records.task(QStringLiteral("Escrever"));
    auto model = makeModel(*task);
    EXPECT_EQ(model->saveState().phase(), Phase::idle);
    model->appear();
    EXPECT_EQ(model->saveState().phase(), Phase::saved);
    EXPECT_FALSE(store.context().hasChanges());
    model->setTitle(QStringLiteral("  Escrever o relatório "));
    EXPECT_EQ(task->title(), QStringLiteral("  Escrever o relatório ")); // stored as typed
    EXPECT_EQ(model->saveState().phase(), Phase::pending);
    // Ends the pause by hand: the save runs inside this call, with no real waiting.
    clock.advance(300);
    EXPECT_EQ(model->saveState().phase(), Phase::saved);
    EXPECT_FALSE(store.context().hasChanges());
}

TEST_F(TaskDetailModelTest, ClosingRightAfterAFailedEditTellsTheHost)
{
    IssueTask* task = records.task();
    auto model = makeModel(*task);
    model->appear();
    model->setDetail(QStringLiteral("mais"));
    // Armed before closing because disappear saves the pending edit at once instead of waiting for
    // the pause.
    store.context().failNextSave(QStringLiteral("disco cheio"));
    model->disappear();
    EXPECT_EQ(reported, QStringList{TaskDetailTexts::saveFailureText});
    // The failed save loses nothing, since the edit is still in the context. No wait is left
    // either, so no late save can reach a closed inspector.
    EXPECT_TRUE(store.context().hasChanges());
    EXPECT_EQ(clock.pendingWaits(), 0);
}

TEST_F(TaskDetailModelTest, AFailedSaveShowsNotSavedUntilARetrySucceeds)
{
    IssueTask* task = records.task();
    auto model = makeModel(*task);
    model->appear();
    model->setTitle(QStringLiteral("novo"));
    // Only the next save fails, so the retry below can succeed without any further setup.
    store.context().failNextSave(QStringLiteral("disco cheio"));
    clock.advance(300);
    EXPECT_EQ(model->saveState().phase(), Phase::failed);
    EXPECT_EQ(TaskDetailTexts::saveIndicator(model->saveState().phase(), false).text,
              QStringLiteral("Não salvo"));
    EXPECT_TRUE(reported.isEmpty()); // shown by the indicator while presented
    model->retrySave();
    EXPECT_EQ(model->saveState().phase(), Phase::saved);
}

TEST_F(TaskDetailModelTest, AnInvalidDateDraftShowsNotSavedEvenWhenSaved)
{
    IssueTask* task = records.task();
    auto model = makeModel(*task);
    model->appear();
    model->updateDraftValidity(true, TaskDetailModel::DateDraftField::deadline);
    // The phase is still saved from appear, so it is the invalid draft alone that turns the
    // indicator to not saved.
    const auto indicator =
        TaskDetailTexts::saveIndicator(model->saveState().phase(), model->hasInvalidDateDraft());
    EXPECT_EQ(indicator.text, QStringLiteral("Não salvo"));
    EXPECT_EQ(indicator.accessibilityLabel,
              QStringLiteral("Data ou hora inválida; rascunho não salvo"));
    model->updateDraftValidity(false, TaskDetailModel::DateDraftField::deadline);
    EXPECT_FALSE(model->hasInvalidDateDraft());
}

TEST_F(TaskDetailModelTest, ABlockedTaskOffersOnlyBlockedAndDoneAndExplainsARefusal)
{
    IssueTask* blocker = records.task(QStringLiteral("Antes"));
    IssueTask* task = records.task(QStringLiteral("Depois"));
    IssueCommands::setDependency(*task, blocker, editClock.last());
    auto model = makeModel(*task);
    EXPECT_TRUE(model->canSelectExecutionStatus(ExecutionStatus::blocked));
    EXPECT_TRUE(model->canSelectExecutionStatus(ExecutionStatus::done));
    EXPECT_FALSE(model->canSelectExecutionStatus(ExecutionStatus::doing));

    // The host's refusal carries no reason, so the model picks the message from the task: an open
    // dependency gives the first one, and a completed task that is asked to become blocked gives
    // the second.
    host.acceptsStatus = false;
    model->updateExecutionStatus(ExecutionStatus::done);
    EXPECT_EQ(model->statusMessage(), TaskDetailModel::resolveDependencyMessage);
    task->setStatusRawValue(rawValue(TaskStatus::completed));
    model->updateExecutionStatus(ExecutionStatus::blocked);
    EXPECT_EQ(model->statusMessage(), TaskDetailModel::blockedCompletedMessage);
    // Compared with a count taken just before, because the refused requests above may already have
    // reached the host.
    const int calls = host.statusChanges;
    model->updateExecutionStatus(task->executionStatus());
    EXPECT_EQ(host.statusChanges, calls); // the current status calls no host action
}

TEST_F(TaskDetailModelTest, AnAcceptedStatusChangeClearsTheNotice)
{
    IssueTask* task = records.task();
    IssueTask* unblocked = records.task(QStringLiteral("livre"));
    auto model = makeModel(*task);
    // Dependency and host refusal are set up together to raise a notice, then both are undone, so
    // the second request is accepted and has something to clear.
    IssueCommands::setDependency(*task, unblocked, editClock.last());
    host.acceptsStatus = false;
    model->updateExecutionStatus(ExecutionStatus::doing);
    ASSERT_TRUE(model->statusMessage());
    IssueCommands::setDependency(*task, nullptr, editClock.last());
    host.acceptsStatus = true;
    model->updateExecutionStatus(ExecutionStatus::doing);
    EXPECT_EQ(model->statusMessage(), std::nullopt);
}

TEST_F(TaskDetailModelTest, DependencyCandidatesLeaveOutTheTaskAndItsDependents)
{
    IssueTask* a = records.task(QStringLiteral("A"));
    IssueTask* b = records.task(QStringLiteral("B"));
    IssueTask* c = records.task(QStringLiteral("C"));
    IssueTask* done = records.task(QStringLiteral("Feita"));
    done->setStatusRawValue(rawValue(TaskStatus::completed));
    // Builds a chain in which C waits for B and B waits for A. A can then wait for neither without
    // closing a loop, and the completed task is not offered, so A's list is empty. C has no
    // dependents and may pick A or B.
    IssueCommands::setDependency(*b, a, editClock.last());
    IssueCommands::setDependency(*c, b, editClock.last());
    EXPECT_TRUE(makeModel(*a)->dependencyCandidates().isEmpty());
    EXPECT_EQ(makeModel(*c)->dependencyCandidates(), (QList<IssueTask*>{a, b}));

    // Replaces B as C's blocker with the completed task, which was left out of C's list a moment
    // ago and must now appear as the current choice.
    IssueCommands::setDependency(*c, done, editClock.last());
    auto model = makeModel(*c);
    EXPECT_TRUE(model->dependencyCandidates().contains(done)); // the current blocker stays
    // This id stands for no dependency and clears the blocker.
    model->selectDependency(QStringLiteral("nenhuma"));
    EXPECT_EQ(c->blockedBy(), nullptr);
}

TEST_F(TaskDetailModelTest, ChecklistTitlesAreTrimmedAndBlankOnesAddNothing)
{
    IssueTask* task = records.task();
    auto model = makeModel(*task);
    // A blank title is refused and the typed spaces stay in the field; the field is emptied only
    // when an item is really added.
    model->setNewChecklistItemTitle(QStringLiteral("   "));
    EXPECT_FALSE(model->canAddChecklistItem());
    model->addChecklistItemFromField();
    EXPECT_TRUE(model->checklistItems().isEmpty());
    EXPECT_EQ(model->newChecklistItemTitle(), QStringLiteral("   "));
    model->setNewChecklistItemTitle(QStringLiteral("  Revisar \n"));
    model->addChecklistItemFromField();
    ASSERT_EQ(model->checklistItems().size(), 1);
    EXPECT_EQ(model->checklistItems().front()->title(), QStringLiteral("Revisar"));
    EXPECT_TRUE(model->newChecklistItemTitle().isEmpty());
}

TEST_F(TaskDetailModelTest, TheLinkIsStoredAsTypedAndClearedToNone)
{
    IssueTask* task = records.task();
    auto model = makeModel(*task);
    model->setSourceLink(QStringLiteral(" https://exemplo.com "));
    EXPECT_EQ(task->sourceLink(), QStringLiteral(" https://exemplo.com "));
    // Empty text is stored as no link at all, not as an empty string, so code that tests for a
    // link need not check both.
    model->setSourceLink(QString());
    EXPECT_EQ(task->sourceLink(), std::nullopt);
}

TEST_F(TaskDetailModelTest, TrackedTimeIsWrittenOnlyWhenTheRulesAllow)
{
    IssueTask* task = records.task();
    auto model = makeModel(*task);
    model->setActualSeconds(2700);
    EXPECT_EQ(task->actualSeconds(), 0); // automatic tracking is on by default
    EXPECT_EQ(model->actualBlockedReason(),
              QStringLiteral("Desative o rastreador automático nas configurações para informar o "
                             "tempo manualmente."));
    EXPECT_TRUE(model->actualChoices().isDisabled()) << "a blocked menu offers no clearing";
    automaticTracking = false;
    // Turning tracking off does not open the field to any number: 100 is still refused and leaves
    // 0, while 2700, which the menu offers, is stored.
    model->setActualSeconds(100);
    EXPECT_EQ(task->actualSeconds(), 0);
    EXPECT_FALSE(model->actualChoices().isDisabled());
    // A choice's id is its number of seconds in decimal, and the same id comes back as the
    // selected one after the write.
    EXPECT_EQ(model->actualChoices().choice(QStringLiteral("2700")), 2700);
    model->setActualSeconds(2700);
    EXPECT_EQ(task->actualSeconds(), 2700);
    EXPECT_EQ(model->actualChoices().selectedID(), QStringLiteral("2700"));
    // 2700 seconds are 45 full minutes with nothing left over, and the zero seconds are still
    // written out.
    EXPECT_EQ(model->dedicatedTimeText(editClock.last()), QStringLiteral("45m 0s"));
}

TEST_F(TaskDetailModelTest, CommentsAreTrimmedNewestFirstAndHistoryEndsWithTheCreation)
{
    IssueTask* task = records.task();
    auto model = makeModel(*task);
    model->appear();
    model->setNewComment(QStringLiteral("  primeiro \n"));
    model->addCommentFromField();
    model->setNewComment(QStringLiteral("segundo"));
    model->addCommentFromField();
    ASSERT_EQ(model->taskComments().size(), 2);
    EXPECT_EQ(model->taskComments().front()->text(), QStringLiteral("segundo"));
    EXPECT_EQ(model->taskComments().back()->text(), QStringLiteral("primeiro"));
    EXPECT_TRUE(model->newComment().isEmpty());
    EXPECT_FALSE(model->assistant().isThinking()); // no model here: no request
    // Adding a comment waits for the pause like any other edit; the clock is not advanced here, so
    // the save is still due.
    EXPECT_EQ(model->saveState().phase(), Phase::pending);

    store.insert<IssueEventLog>(IssueLogKind::statusChanged, LogActor::user,
                                QStringLiteral("Moveu para Em progresso"), editClock.last(), task);
    // Created with valid values and then overwritten through the raw setters, to imitate a stored
    // record whose kind and actor are not recognised. It is five seconds older than the status
    // event, so it sorts second.
    auto* odd = store.insert<IssueEventLog>(IssueLogKind::note, LogActor::user, QStringLiteral("?"),
                                            editClock.last().addSecs(-5), task);
    odd->setKindRawValue(QStringLiteral("desconhecido"));
    odd->setActorRawValue(QStringLiteral("robô"));
    const auto rows = model->historyRows();
    // Two events and the closing creation row make three; the two comments added above bring no
    // rows. The creation row takes its date from the task itself.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].symbol, QStringLiteral("arrow.left.arrow.right.circle"));
    EXPECT_EQ(rows[1].symbol, QStringLiteral("text.bubble"));
    EXPECT_EQ(TaskDetailTexts::actorLabel(rows[1].actor), QStringLiteral("Orv-Velmo"));
    EXPECT_EQ(rows[2].detail, QStringLiteral("Tarefa criada"));
    EXPECT_EQ(rows[2].date, task->createdAt());
}

TEST_F(TaskDetailModelTest, TheRepositorySectionShowsOnlyWithSomethingToShow)
{
    IssueTask* task = records.task();
    auto model = makeModel(*task);
    EXPECT_FALSE(model->showsRepositorySection());
    // A branch name alone is enough to show the section, without a pull request.
    model->setBranchName(QStringLiteral("importada"));
    EXPECT_TRUE(model->showsRepositorySection());
    // The scheme in capitals gives no link, whereas the spaces around the second address are
    // tolerated.
    model->setPullRequestURL(QStringLiteral("HTTPS://github.com/o/r/pull/1"));
    EXPECT_EQ(model->pullRequestLink(), std::nullopt);
    model->setPullRequestURL(QStringLiteral(" https://github.com/o/r/pull/1 "));
    EXPECT_TRUE(model->pullRequestLink());
}

TEST_F(TaskDetailModelTest, ANewInspectorStartsWithEverySectionExpanded)
{
    IssueTask* task = records.task();
    auto model = makeModel(*task);
    // The collapsed state belongs to this one model and is not kept with the task, so a second
    // model for the same task starts expanded.
    model->setExpanded(TaskDetailModel::SectionID::planning, false);
    EXPECT_FALSE(model->isExpanded(TaskDetailModel::SectionID::planning));
    EXPECT_TRUE(makeModel(*task)->isExpanded(TaskDetailModel::SectionID::planning));
}

} // namespace

namespace {

TEST_F(TaskDetailModelTest, AChecklistItemIsDeletedOnlyAfterConfirmation)
{
    IssueTask* task = records.task();
    auto* item =
        IssueCommands::insertChecklistItem(QStringLiteral("Revisar"), task, {}, store.context());
    // Built without makeModel, so automaticTracking is left unset and saveFailed is not connected;
    // the deletion steps below need neither.
    TaskDetailModel::Services services;
    services.waitForDebounce = clock.wait();
    TaskDetailModel model(screen.context, *task, host, services);
    // A request only remembers the item. The host is called when the request is resolved with
    // true, while false forgets the item, which is why the test has to ask again before
    // confirming.
    model.requestChecklistItemDeletion(*item);
    EXPECT_EQ(model.checklistItemPendingDeletion(), item);
    EXPECT_TRUE(host.deleted.isEmpty());
    model.resolveChecklistItemDeletion(false);
    EXPECT_EQ(model.checklistItemPendingDeletion(), nullptr);
    EXPECT_TRUE(host.deleted.isEmpty());
    model.requestChecklistItemDeletion(*item);
    model.resolveChecklistItemDeletion(true);
    EXPECT_EQ(host.deleted, QList<TaskChecklistItem*>{item});
}

} // namespace
