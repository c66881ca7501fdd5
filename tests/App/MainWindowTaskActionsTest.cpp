/*
 * Runs the window's task, board, checklist, project and tag actions over a store file in a
 * temporary folder and checks what they leave behind. The actions and the window state share one
 * context, so a test can read the outcome from the fetched rows, from the state's selection,
 * filter and messages, and from the lists passed to the synchronize callback. Whether the context
 * still has changes separates an action that saves by itself from one that leaves its edit
 * pending. Failures are armed after the set-up has been saved, because they hit the next save or
 * fetch.
 */
#include "App/MainWindow/MainWindowState.h"
#include "App/MainWindow/ToolbarPopoverActions.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Tasks/Actions/ProjectCreationDraft.h"
#include "Tasks/Actions/TagEditorDraft.h"
#include "Tasks/Actions/TaskActions.h"
#include "Tasks/TasksPages.h"
#include "TestStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Member order matters here: the path needs the folder, the store needs the path, the state needs
// the store's context, and the actions need the state. Destruction runs the other way, so the
// folder is removed only after the store that lives in it is gone.
class MainWindowTaskActionsTest : public ::testing::Test {
protected:
    // The title argument replaces any title in the fields. Saving at once means a later check for
    // pending changes sees only what the action did, but it also commits whatever else was
    // pending. EXPECT is used because ASSERT cannot appear in a function that returns a value.
    IssueTask* savedTask(const QString& title, IssueTask::Fields fields = {})
    {
        fields.title = title;
        auto* task = store.insert<IssueTask>(fields);
        EXPECT_TRUE(store.context().save().ok());
        return task;
    }

    // Fetches anew on every call and asks for no order, so the tests read the first entry only
    // after checking that there is exactly one.
    QList<IssueEventLog*> history() { return store.context().fetch<IssueEventLog>(); }

    // Kept as a member with its path, so that a test can open a second store on the same file and
    // see what was really written.
    QTemporaryDir folder;
    const QString storePath = QDir(folder.path()).filePath(QStringLiteral("tasks.store"));
    TestSupport::TestStore store{storePath};
    MainWindowState state{store.context(), nullptr};
    // Gains one inner list per callback run, so its size counts the runs and each element shows
    // which tasks that run was given.
    QList<QList<IssueTask*>> synchronized;
    TaskActions actions{state,
                        [this](const QList<IssueTask*>& tasks) { synchronized.append(tasks); }};
};

} // namespace

TEST_F(MainWindowTaskActionsTest, AStatusChangeWritesOneHistoryEntryAndSaves)
{
    IssueTask* task = savedTask(QStringLiteral("Rebocar"));
    EXPECT_TRUE(actions.applyTaskExecutionStatus(task, ExecutionStatus::todo));
    EXPECT_TRUE(history().isEmpty()) << "the same status writes nothing";

    EXPECT_TRUE(actions.applyTaskExecutionStatus(task, ExecutionStatus::doing));
    // No pending changes means the action saved the status and its history entry itself, without
    // waiting for a later save.
    EXPECT_FALSE(store.context().hasChanges());
    const QList<IssueEventLog*> entries = history();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.first()->kind(), IssueLogKind::statusChanged);
    EXPECT_EQ(entries.first()->actor(), LogActor::user);
    EXPECT_EQ(entries.first()->detail(), QStringLiteral("Moveu para Em progresso"));
    EXPECT_EQ(entries.first()->task(), task);
    EXPECT_EQ(task->executionStatus(), ExecutionStatus::doing);
}

TEST_F(MainWindowTaskActionsTest, ATaskWaitingOnAnOpenTaskMayOnlyBeBlockedOrDone)
{
    IssueTask* blocker = savedTask(QStringLiteral("Comprar"));
    // The blocker has just been created and is still open, which is what makes the move to doing
    // fail below while the move to done goes through.
    IssueTask* task = savedTask(QStringLiteral("Pintar"), {.blockedBy = blocker});
    EXPECT_FALSE(actions.applyTaskExecutionStatus(task, ExecutionStatus::doing));
    EXPECT_TRUE(history().isEmpty());
    EXPECT_TRUE(actions.applyTaskExecutionStatus(task, ExecutionStatus::done));
    // The one entry belongs to the move to done; the refused move added none.
    EXPECT_EQ(history().size(), 1);
}

TEST_F(MainWindowTaskActionsTest, EveryActionRefusesDuringAResetAndChangesNothing)
{
    IssueTask* task = savedTask(QStringLiteral("Rebocar"));
    auto* tag = store.insert<TagDefinition>(TagDefinition::Fields{.name = QStringLiteral("casa")});
    auto* project = store.insert<Project>(Project::Fields{.name = QStringLiteral("Obra")});
    ASSERT_TRUE(store.context().save().ok());
    // The actions that return a bool check their own refusal here. The others return nothing, so
    // for them the message and the unchanged context in the loop are the only evidence.
    const std::function<void()> writes[] = {
        [&] { actions.deleteTasks({task}); },
        [&] { EXPECT_FALSE(actions.applyTaskExecutionStatus(task, ExecutionStatus::done)); },
        [&] { EXPECT_FALSE(actions.reorderBoard(task, ExecutionStatus::done, {task})); },
        [&] { actions.toggleTask(task); },
        [&] { actions.addChecklistItem(QStringLiteral("Lixar"), task); },
        [&] { actions.setDependency(task, nullptr); },
        [&] { actions.createProject({.name = QStringLiteral("Nova")}); },
        [&] { actions.deleteProject(project); },
        [&] { actions.createTag({.name = QStringLiteral("nova")}); },
        [&] { actions.updateTag(tag, {.name = QStringLiteral("lar")}); },
    };
    // The reset is begun without naming a store or a window, yet the actions see it. It has to be
    // finished before the test ends, or it would still be running for whatever comes next; the
    // loop uses only EXPECT, which never returns early, so the finishing call is reached.
    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    for (const auto& write : writes) {
        // Clearing the message first makes every write produce its own; otherwise the text left by
        // the previous one would satisfy the check.
        state.setInfoMessage(std::nullopt);
        write();
        EXPECT_EQ(state.infoMessage(), LocalAccountLifecycle::resetInProgressMessage);
        EXPECT_FALSE(store.context().hasChanges());
    }
    LocalAccountLifecycle::finishReset(*lease);
    EXPECT_EQ(task->status(), TaskStatus::inbox);
    EXPECT_EQ(tag->name(), QStringLiteral("casa"));
}

TEST_F(MainWindowTaskActionsTest, ABoardDropMovesTheTaskAndRenumbersOnlyWhatDiffers)
{
    // The tasks are dated a day back, so a fresh stamp shows up as a later time and an untouched
    // task keeps exactly this value.
    const QDateTime before = store.context().clock().now().addDays(-1);
    IssueTask* moved = savedTask(QStringLiteral("Mover"), {.updatedAt = before});
    // Has no board order set and ends at 0 without a new stamp, so it already held the right
    // number before the drop.
    IssueTask* first = savedTask(
        QStringLiteral("Primeira"),
        {.executionStatusRawValue = rawValue(ExecutionStatus::doing), .updatedAt = before});
    IssueTask* last = savedTask(QStringLiteral("Última"),
                                {.executionStatusRawValue = rawValue(ExecutionStatus::doing),
                                 .boardOrder = 7,
                                 .updatedAt = before});

    // The list is the whole column after the drop, and a task's position in it becomes its order:
    // first stays 0, moved gets 1, and last goes from 7 to 2.
    EXPECT_TRUE(actions.reorderBoard(moved, ExecutionStatus::doing, {first, moved, last}));
    EXPECT_FALSE(store.context().hasChanges());
    // Only the task that changed column gets an entry; renumbering last from 7 to 2 is not
    // history.
    ASSERT_EQ(history().size(), 1);
    EXPECT_EQ(history().first()->detail(), QStringLiteral("Moveu para Em progresso"));
    EXPECT_EQ(moved->executionStatus(), ExecutionStatus::doing);
    EXPECT_EQ((QList<double>{first->boardOrder(), moved->boardOrder(), last->boardOrder()}),
              (QList<double>{0, 1, 2}));
    EXPECT_EQ(first->updatedAt(), before) << "an order already right is not stamped";
    EXPECT_GT(last->updatedAt(), before);

    // The same column again in the same order writes nothing at all.
    const QDateTime stamped = last->updatedAt();
    // True again although nothing changes, in line with asking for a status the task already has.
    EXPECT_TRUE(actions.reorderBoard(moved, ExecutionStatus::doing, {first, moved, last}));
    EXPECT_EQ(history().size(), 1);
    EXPECT_EQ(last->updatedAt(), stamped);
}

TEST_F(MainWindowTaskActionsTest, ARefusedBoardDropChangesNothing)
{
    IssueTask* blocker = savedTask(QStringLiteral("Comprar"));
    IssueTask* task = savedTask(QStringLiteral("Pintar"), {.boardOrder = 5, .blockedBy = blocker});
    EXPECT_FALSE(actions.reorderBoard(task, ExecutionStatus::doing, {task}));
    EXPECT_FALSE(store.context().hasChanges());
    // Accepting the drop would have made this 0, the task's position in the one-element list, so 5
    // shows that the refusal comes before any renumbering.
    EXPECT_EQ(task->boardOrder(), 5);
    EXPECT_TRUE(history().isEmpty());

    IssueTask* free = savedTask(QStringLiteral("Lixar"));
    // Armed after savedTask, whose own save would otherwise use up the failure.
    store.context().failNextSave(QStringLiteral("disco cheio"));
    EXPECT_FALSE(actions.reorderBoard(free, ExecutionStatus::done, {free}))
        << "a failed save is not reported as a move";
    EXPECT_TRUE(state.saveErrorMessage().has_value());
}

TEST_F(MainWindowTaskActionsTest, ABoardDropWhoseSaveFailsIsRolledBackAloneWithNothingStored)
{
    // The drop saves edits that were already pending before it saves itself, so there are two
    // saves that can fail. The cases are a drop with nothing else pending, a drop whose own save
    // fails after the edit was stored, and a drop stopped because the edit's save fails.
    enum class Failing { dropAlone, dropAfterAnEdit, theEditBeforeTheDrop };
    for (const Failing failing :
         {Failing::dropAlone, Failing::dropAfterAnEdit, Failing::theEditBeforeTheDrop}) {
        SCOPED_TRACE(int(failing));
        // Each round starts from an empty task table, since the check on the file below expects
        // exactly the two tasks made in that round.
        store.context().rollback();
        for (IssueTask* task : store.context().fetch<IssueTask>())
            store.context().remove(task);
        ASSERT_TRUE(store.context().save().ok());
        IssueTask* moved = savedTask(QStringLiteral("Lixar"), {.boardOrder = 5});
        IssueTask* other = savedTask(QStringLiteral("Pintar"));
        if (failing != Failing::dropAlone)
            other->setTitle(QStringLiteral("Pintar a sala"));
        QMetaObject::Connection afterTheEdit;
        // The failure is armed from the didSave signal: the first save stores the pending title
        // and succeeds, and its signal then makes the second save, the drop's own, fail.
        if (failing == Failing::dropAfterAnEdit)
            afterTheEdit = QObject::connect(&store.context(), &Store::ModelContext::didSave, [&] {
                store.context().failNextSave(QStringLiteral("disco cheio"));
            });
        else
            store.context().failNextSave(QStringLiteral("disco cheio"));

        EXPECT_FALSE(actions.reorderBoard(moved, ExecutionStatus::done, {moved}));
        // Without this the handler would arm another failure after every later save. In the other
        // two cases the connection was never made, and disconnecting an empty one does nothing.
        QObject::disconnect(afterTheEdit);
        EXPECT_EQ(moved->executionStatus(), ExecutionStatus::todo);
        EXPECT_EQ(moved->boardOrder(), 5);
        EXPECT_TRUE(moved->eventLogs().isEmpty());
        EXPECT_EQ(other->title(), failing == Failing::dropAlone ? "Pintar" : "Pintar a sala")
            << "an edit pending before the drop is kept";
        // This save would write anything the rollback had left in the context, so it must come
        // before the file is read. It also stores the title edit that was still pending when the
        // edit's own save failed.
        ASSERT_TRUE(store.context().save().ok());

        // A second store on the same file shows what was written, not what the first context holds
        // in memory.
        TestSupport::TestStore onDisk{storePath};
        Store::FetchDescriptor<IssueTask> byTitle;
        // Sorted by title, Lixar comes before both Pintar and Pintar a sala, so index 0 is the
        // dropped task in every round.
        byTitle.sortBy = {{QStringLiteral("title"), true}};
        const QList<IssueTask*> stored = onDisk.context().fetch(byTitle);
        ASSERT_EQ(stored.size(), 2);
        EXPECT_EQ(stored[0]->executionStatus(), ExecutionStatus::todo);
        EXPECT_EQ(stored[0]->boardOrder(), 5);
        EXPECT_EQ(stored[1]->title(), other->title());
        EXPECT_EQ(onDisk.context().fetchCount<IssueEventLog>(), 0);
    }
}

TEST_F(MainWindowTaskActionsTest, DeletingTasksKeepsTheOneThatCannotGoInTheReminders)
{
    IssueTask* first = savedTask(QStringLiteral("Um"));
    IssueTask* second = savedTask(QStringLiteral("Dois"));
    IssueTask* kept = savedTask(QStringLiteral("Três"));
    state.setSelectedTask(first);
    // The selected task is among the deleted ones, so the selection has to be cleared, or the
    // state would keep pointing at a task that is gone.
    actions.deleteTasks({first, second});
    EXPECT_EQ(state.selectedTask(), nullptr);
    EXPECT_EQ(store.context().fetch<IssueTask>(), QList<IssueTask*>{kept});
    ASSERT_TRUE(store.context().save().ok());

    ASSERT_EQ(state.queries().tasks(), QList<IssueTask*>{kept}); // the query has caught up
    // Armed only after the save and the query read above, so that the failure is left for the
    // delete. When that fetch fails the task is kept and named in the message.
    store.context().failNextFetch(QStringLiteral("busy"));
    actions.deleteTasks({kept});
    EXPECT_EQ(state.infoMessage(),
              QStringLiteral("Não foi possível excluir Três sem arriscar referências locais."));
    QCoreApplication::processEvents();
    // One run for each deleteTasks call, the refused one included, and both were given the task
    // that remains.
    ASSERT_EQ(synchronized.size(), 2);
    EXPECT_EQ(synchronized[0], QList<IssueTask*>{kept});
    EXPECT_EQ(synchronized[1], QList<IssueTask*>{kept});
}

TEST_F(MainWindowTaskActionsTest, TogglingACompletedTaskReopensItAndAnOpenOneCompletesIt)
{
    IssueTask* task =
        savedTask(QStringLiteral("Feita"), {.statusRawValue = QStringLiteral("Concluidos")});
    actions.toggleTask(task);
    // Only leaving the completed status is checked; which open status the task returns to is not
    // fixed here.
    EXPECT_NE(task->status(), TaskStatus::completed);
    actions.toggleTask(task);
    EXPECT_EQ(task->status(), TaskStatus::completed);
}

TEST_F(MainWindowTaskActionsTest, ChecklistAndDependencyEditsStampTheTaskAndWaitForTheAutosave)
{
    IssueTask* blocker = savedTask(QStringLiteral("Comprar"));
    IssueTask* task = savedTask(QStringLiteral("Pintar"));
    actions.addChecklistItem(QStringLiteral("Lixar"), task);
    actions.addChecklistItem(QStringLiteral("Limpar"), task);
    ASSERT_EQ(task->checklistItems().size(), 2);
    TaskChecklistItem* item = task->checklistItems().first();
    actions.toggleChecklistItem(item);
    EXPECT_TRUE(item->isCompleted());
    actions.deleteChecklistItem(item);
    EXPECT_EQ(task->checklistItems().size(), 1);
    actions.setDependency(task, blocker);
    EXPECT_EQ(task->blockedBy(), blocker);
    // Unlike a status change or a board drop, these edits are left pending for a later save.
    EXPECT_TRUE(store.context().hasChanges());
    // Passing null is how a dependency is removed.
    actions.setDependency(task, nullptr);
    EXPECT_EQ(task->blockedBy(), nullptr);
}

TEST_F(MainWindowTaskActionsTest, ANewProjectOpensWithItsRepositoryAndItsDeletionGoesToTheOverview)
{
    // One call makes the project and a repository row from its address, saves both, selects the
    // project and opens its page.
    actions.createProject({.name = QStringLiteral("Obra"),
                           .repositoryURL = QStringLiteral("https://github.com/casa/obra")});
    Project* project = state.selectedProject();
    ASSERT_NE(project, nullptr);
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_EQ(state.selectedFilter(),
              TaskFilter::project(project->stableID(), QStringLiteral("Obra")));
    EXPECT_EQ(store.context().fetchCount<ProjectRepository>(), 1);

    // Differs from the existing project only in case, which is enough for the name to count as
    // taken.
    actions.createProject({.name = QStringLiteral("obra")});
    EXPECT_EQ(state.infoMessage(), TaskActions::projectNameRefusedMessage);
    EXPECT_EQ(store.context().fetchCount<Project>(), 1);

    // The page shown is that of the deleted project, so the state must leave it as well as drop
    // the selection.
    actions.deleteProject(project);
    EXPECT_EQ(state.selectedProject(), nullptr);
    EXPECT_EQ(state.selectedFilter(), TaskFilter(TasksPages::projectsOverview));
    EXPECT_EQ(store.context().fetchCount<Project>(), 0);
}

TEST_F(MainWindowTaskActionsTest, TagsAreMadeRenamedWithTheirPageAndDeletedBackToToday)
{
    actions.createTag({.name = QStringLiteral("casa")});
    TagDefinition* tag = state.selectedTag();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(state.selectedFilter(), TaskFilter(TasksPages::tagsOverview));
    actions.createTag({.name = QStringLiteral("Casa")});
    EXPECT_EQ(state.infoMessage(), TaskActions::tagNameRefusedMessage);

    IssueTask* task = savedTask(QStringLiteral("Pintar"), {.tagsText = QStringLiteral("casa")});
    // The page is opened as CASA while the tag is called casa, so the rename has to find it
    // whatever the case. The chip and the task's tag text are the other two places that hold the
    // name and must follow.
    state.setSelectedFilter(TaskFilter::tag(QStringLiteral("CASA")));
    state.setActiveChips({TaskFilterChip{TaskFilterParameter::tag, QStringLiteral("casa")}});
    actions.updateTag(tag, {.name = QStringLiteral("lar"), .colorName = QStringLiteral("green")});
    EXPECT_EQ(state.selectedFilter(), TaskFilter::tag(QStringLiteral("lar")));
    EXPECT_EQ(state.activeChips().first().value, QStringLiteral("lar"));
    EXPECT_EQ(task->tagsText(), QStringLiteral("lar"));
    EXPECT_FALSE(store.context().hasChanges());

    // Deleting goes through the toolbar's actions over the same state. It has to clear the same
    // three places the rename updated: the page falls back to today, the chip goes, and the task's
    // text becomes empty.
    ToolbarPopoverActions(state).deleteTag(*tag);
    EXPECT_EQ(state.selectedFilter(), TaskFilter(TaskFilter::Kind::today));
    EXPECT_TRUE(state.activeChips().isEmpty());
    EXPECT_TRUE(task->tagsText().isEmpty());
    EXPECT_EQ(store.context().fetchCount<TagDefinition>(), 0);
}

TEST_F(MainWindowTaskActionsTest, ARefusedRenameSaysWhetherTheNameIsTooLongOrTaken)
{
    // Inserted directly, because names of 22 and 25 characters are longer than the 21 that
    // updateTag turns down below.
    auto* other = store.insert<TagDefinition>(
        TagDefinition::Fields{.name = QStringLiteral("abcdefghijklmnopqrstuv")});
    auto* legacy = store.insert<TagDefinition>(
        TagDefinition::Fields{.name = QStringLiteral("abcdefghijklmnopqrstuvwxy")});
    auto* plain =
        store.insert<TagDefinition>(TagDefinition::Fields{.name = QStringLiteral("casa")});
    store.insert<TagDefinition>(TagDefinition::Fields{.name = QStringLiteral("jardim")});
    ASSERT_TRUE(store.context().save().ok());
    // Only the row is needed, as the owner of the 22-character name; the pointer is not.
    Q_UNUSED(other);
    struct Case {
        const char* name;
        TagDefinition* tag;
        QString newName;
        QString message;
    };
    // Going from 4 characters to 21 is too long. Going from 25 to 22 shortens the name, so it gets
    // past the length check and is stopped because the name is taken. Jardim meets the existing
    // jardim, since case is ignored.
    const Case cases[] = {
        {"21 characters", plain, QStringLiteral("abcdefghijklmnopqrstu"),
         TaskActions::tagTooLongMessage},
        {"a long name shortened onto a taken one", legacy, QStringLiteral("abcdefghijklmnopqrstuv"),
         TaskActions::tagSaveRefusedMessage},
        {"taken", plain, QStringLiteral("Jardim"), TaskActions::tagSaveRefusedMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.setInfoMessage(std::nullopt);
        actions.updateTag(c.tag, {.name = c.newName});
        EXPECT_EQ(state.infoMessage(), c.message);
    }
}
