/*
 * Turns screen requests into store edits that go through the write gate, which either permits a
 * direct edit or runs a lambda on the store. IssueCommands and TodayQueueOrdering make the edits
 * themselves; the methods here decide the order of steps, keep selection, page and chips in line
 * with what was deleted or renamed, and report refusals through inform. Values that depend on the
 * old state, such as the queue's start or a tag's old name, are taken before the edit that would
 * change them.
 */
#include "Tasks/Actions/TaskActions.h"

#include "Commands/ChecklistCommands.h"
#include "Commands/ProjectCommands.h"
#include "Commands/ProjectStructureCommands.h"
#include "Commands/TagCommands.h"
#include "Commands/TaskCommands.h"
#include "Commands/WriteGate.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/ScreenContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/WorkspaceQueries.h"
#include "Tasks/Actions/ProjectCreationDraft.h"
#include "Tasks/Actions/TagEditorDraft.h"
#include "Tasks/Board/TaskBoardDrop.h"
#include "Tasks/Planning/TodayQueueOrdering.h"
#include "Tasks/TasksPages.h"

#include <QSet>
#include <QTimer>
#include <QUuid>

namespace {

// Ignores case, so a page opened for "Bug" counts as the page of the tag "bug". No filter at all
// is not a tag page.
bool isTagPage(const std::optional<TaskFilter>& filter, const QString& name)
{
    return filter && filter->kind() == TaskFilter::Kind::tag &&
           filter->tagName().compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

TaskActions::TaskActions(ScreenHost& state,
                         std::function<void(const QList<IssueTask*>&)> synchronizeTaskReminders)
    : m_state(state), m_synchronizeTaskReminders(std::move(synchronizeTaskReminders))
{
}

QDateTime TaskActions::now() const
{
    return m_state.screenContext().clock().now().toLocalTime();
}

void TaskActions::synchronizeReminders(const QList<IssueTask*>& tasks)
{
    if (!m_synchronizeTaskReminders)
        return;
    // The lambda owns copies of the callback and the list, so neither depends on this call's
    // locals. The list holds plain pointers, so callers must pass only tasks that stay in the
    // store.
    m_state.later([synchronize = m_synchronizeTaskReminders, tasks] { synchronize(tasks); });
}

void TaskActions::deleteTasks(const QList<IssueTask*>& tasks)
{
    m_state.writeGate().stage([&](Store::ModelContext& store) { deleteTasksIn(store, tasks); });
}

void TaskActions::deleteTasksIn(Store::ModelContext& store, const QList<IssueTask*>& tasks)
{
    // The survivors are worked out by stable ID before anything is deleted, so no deleted task has
    // to be read afterwards to tell it apart.
    QSet<QString> deletedIDs;
    for (const IssueTask* task : tasks)
        deletedIDs.insert(task->stableID());
    QList<IssueTask*> remaining;
    for (IssueTask* task : m_state.queries().tasks()) {
        if (!deletedIDs.contains(task->stableID()))
            remaining.append(task);
    }
    const QDateTime now = this->now();
    for (IssueTask* task : tasks) {
        // Title and selection are read before the deletion, after which the task must not be
        // touched.
        const QString title = task->title();
        const bool wasSelected = m_state.selectedTask() == task;
        if (IssueCommands::deleteTask(*task, store, now)) {
            if (wasSelected)
                m_state.setSelectedTask(nullptr);
        } else {
            m_state.writeGate().inform(QStringLiteral("Não foi possível excluir ") + title +
                                       QStringLiteral(" sem arriscar referências locais."));
            // A refused task still exists and keeps its reminders. Deleting A and B out of A, B
            // and C, with B refused, re-plans C and B.
            remaining.append(task);
        }
    }
    synchronizeReminders(remaining);
}

void TaskActions::deleteTaskFromProjectDetail(IssueTask* task)
{
    // A copy of the task list, taken while the task is still in it; the reminders are re-planned
    // from this copy once the deletion has gone through.
    QList<IssueTask*> remaining = m_state.queries().tasks();
    remaining.removeAll(task);
    if (m_state.selectedTask() == task)
        m_state.setSelectedTask(nullptr);
    bool deleted = false;
    if (!m_state.writeGate().stage([&](Store::ModelContext& store) {
            deleted = IssueCommands::deleteTask(*task, store, now());
        }))
        return;
    if (deleted)
        synchronizeReminders(remaining);
    else
        m_state.writeGate().inform(taskDeletionRefusedMessage);
}

bool TaskActions::applyTaskExecutionStatus(IssueTask* task, ExecutionStatus status)
{
    if (!m_state.writeGate().permit())
        return false;
    // Tested before the dependency rule, so asking a blocked task for the status it already has
    // succeeds without a history entry or a save.
    if (task->executionStatus() == status)
        return true;
    // A task held by a dependency may still be marked blocked or done through here; a move to any
    // other status is refused before the store is touched.
    if (IssueCommands::isOperationallyBlocked(*task) && status != ExecutionStatus::blocked &&
        status != ExecutionStatus::done)
        return false;
    bool changed = false;
    m_state.writeGate().run(WriteGate::saveFailedText, [&](Store::ModelContext& store) {
        changed = changeExecutionStatus(store, task, status, now());
    });
    return changed;
}

bool TaskActions::changeExecutionStatus(Store::ModelContext& store, IssueTask* task,
                                        ExecutionStatus status, const QDateTime& now)
{
    // The history entry is written only after the status was accepted, so a refused change leaves
    // no trace in the log.
    if (!IssueCommands::setExecutionStatus(*task, status, now))
        return false;
    store.insert(std::make_unique<IssueEventLog>(IssueLogKind::statusChanged, LogActor::user,
                                                 QStringLiteral("Moveu para ") + title(status), now,
                                                 task));
    return true;
}

bool TaskActions::reorderBoard(IssueTask* task, ExecutionStatus status,
                               const QList<IssueTask*>& ordered,
                               const QList<TimelineInterval>& timelineBusy,
                               const std::optional<QDateTime>& minimumStart)
{
    // A drop whose save fails is rolled back, so that the board shows what is stored. The
    // edits pending before it are saved first, so the rollback takes nothing else with it.
    bool applied = false;
    const bool saved =
        m_state.writeGate().runAlone(WriteGate::saveFailedText, [&](Store::ModelContext& store) {
            applied = reorderBoardIn(store, task, status, ordered, timelineBusy, minimumStart);
        });
    // Both are needed: the edit can refuse the status while the gate's run itself succeeds, and an
    // accepted edit can still fail to save.
    return saved && applied;
}

bool TaskActions::reorderBoardIn(Store::ModelContext& store, IssueTask* task,
                                 ExecutionStatus status, const QList<IssueTask*>& ordered,
                                 const QList<TimelineInterval>& timelineBusy,
                                 const std::optional<QDateTime>& minimumStart)
{
    const QDateTime now = this->now();
    const TaskCalendar calendar = TaskCalendar::current();
    // Compares the old status with the new one, so it must be worked out before
    // changeExecutionStatus overwrites the old one.
    const bool touchesQueue = TodayQueueOrdering::touchesTodoQueue(task->executionStatus(), status);
    QList<IssueTask*> queue;
    if (touchesQueue)
        queue = status == ExecutionStatus::todo
                    ? ordered
                    : TodayQueueOrdering::projectedTodoQueue(m_state.queries().tasks(), task,
                                                             status, calendar, now);
    // Read before the status change and before compactTodoQueue retimes the tasks, so the queue
    // keeps the start it had ahead of the drop.
    const QDateTime queueStart = TodayQueueOrdering::queueStart(queue, calendar, now);
    // A reorder within one column skips the status change, and with it the history entry. A
    // refused status returns before any order is renumbered.
    if (task->executionStatus() != status && !changeExecutionStatus(store, task, status, now))
        return false;
    TodayQueueOrdering::normalizeBoardOrder(ordered, now);
    if (touchesQueue) {
        if (status != ExecutionStatus::todo)
            TodayQueueOrdering::normalizeBoardOrder(queue, now);
        // The lower bound is keyed by stable ID and covers the moved task alone. Without a minimum
        // start the map stays empty and no task is held back.
        QHash<QString, QDateTime> notBefore;
        if (minimumStart)
            notBefore.insert(task->stableID(), *minimumStart);
        TodayQueueOrdering::compactTodoQueue(m_state.queries().tasks(), queue, queueStart,
                                             timelineBusy, calendar, now, notBefore);
    }
    return true;
}

bool TaskActions::dropOnBoard(IssueTask* task, ExecutionStatus status,
                              const QList<IssueTask*>& ordered)
{
    return reorderBoard(task, status, ordered);
}

void TaskActions::setTaskStatus(IssueTask* task, ExecutionStatus status,
                                const QList<TimelineInterval>& timelineBusy)
{
    // An unchanged status ends here, so choosing the current status in the menu neither renumbers
    // nor retimes the queue.
    if (!m_state.writeGate().permit() || task->executionStatus() == status)
        return;
    const QDateTime now = this->now();
    const TaskCalendar calendar = TaskCalendar::current();
    const bool touchesQueue = TodayQueueOrdering::touchesTodoQueue(task->executionStatus(), status);
    const QList<IssueTask*> queue =
        touchesQueue ? TodayQueueOrdering::projectedTodoQueue(m_state.queries().tasks(), task,
                                                              status, calendar, now)
                     : QList<IssueTask*>();
    const QDateTime queueStart = TodayQueueOrdering::queueStart(queue, calendar, now);
    // The held task gets a message that depends on whether it is already completed, and the queue
    // is left as it was.
    if (!applyTaskExecutionStatus(task, status) && IssueCommands::isOperationallyBlocked(*task)) {
        m_state.writeGate().inform(task->isCompleted() ? TaskBoardDropPlan::blockedDoneMessage
                                                       : TaskBoardDropPlan::blockedOpenMessage);
        return;
    }
    if (touchesQueue) {
        TodayQueueOrdering::normalizeBoardOrder(queue, now);
        TodayQueueOrdering::compactTodoQueue(m_state.queries().tasks(), queue, queueStart,
                                             timelineBusy, calendar, now, {});
    }
    // applyTaskExecutionStatus runs its own gated change for the status. The renumbering and the
    // times are written after that, so they need this save.
    m_state.writeGate().save();
}

void TaskActions::toggleTask(IssueTask* task)
{
    if (!m_state.writeGate().permit())
        return;
    IssueCommands::setTaskList(
        *task, task->isCompleted() ? TaskStatus::today : TaskStatus::completed, now());
}

void TaskActions::addChecklistItem(const QString& title, IssueTask* task)
{
    m_state.writeGate().stage([&](Store::ModelContext& store) {
        IssueCommands::insertChecklistItem(title, task, task->checklistItems(), store);
    });
}

void TaskActions::toggleChecklistItem(TaskChecklistItem* item)
{
    if (m_state.writeGate().permit())
        IssueCommands::toggleChecklistItem(*item, now());
}

void TaskActions::deleteChecklistItem(TaskChecklistItem* item)
{
    m_state.writeGate().stage([&](Store::ModelContext& store) {
        IssueCommands::deleteChecklistItem(*item, store, now());
    });
}

void TaskActions::setDependency(IssueTask* task, IssueTask* blockedBy)
{
    if (m_state.writeGate().permit())
        IssueCommands::setDependency(*task, blockedBy, now());
}

void TaskActions::createProject(const ProjectCreationDraft& draft)
{
    if (!m_state.writeGate().permit())
        return;
    // Built outside the store, so a refused name gives null and nothing has to be undone.
    std::unique_ptr<Project> made = IssueCommands::makeProject(
        draft.name, m_state.queries().projects(), draft.detail, draft.colorName,
        draft.repositoryURL, nullptr, ProjectRepositoryInheritance::ownOnly);
    if (!made) {
        m_state.writeGate().inform(projectNameRefusedMessage);
        return;
    }
    m_state.writeGate().run(WriteGate::saveFailedText, [&](Store::ModelContext& store) {
        // Ownership passes to the store here; `made` is empty from now on and the returned pointer
        // is used instead.
        Project* project = store.insert(std::move(made));
        // A repository record is added only when the new project has a URL. Its ID is a fresh UUID
        // in upper case without braces, 36 characters long.
        if (!project->repositoryURL().isEmpty())
            ProjectStructureCommands::insertRepository(
                QString(), project->repositoryURL(), *project, {}, store,
                QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), now());
        // The selection, the closed form and the page change are grouped in one batch. The page's
        // filter is built from the inserted project's stable ID and display path.
        m_state.batch([&] {
            m_state.setSelectedProject(project);
            m_state.setCreatingProject(false);
            m_state.setSelectedTask(nullptr);
            m_state.setSelectedActivitySegment(nullptr);
            m_state.setSelectedFilter(TaskFilter::project(
                project->stableID(), ProjectStructurePolicy::displayPath(*project)));
        });
    });
}

void TaskActions::deleteProject(Project* project)
{
    if (!m_state.writeGate().permit())
        return;
    // Selection and page let go of the project before it is deleted, so no screen is left pointing
    // at it.
    if (m_state.selectedProject() == project)
        m_state.setSelectedProject(nullptr);
    // `shown` refers to the state's own filter, so it must not be read again once
    // setSelectedFilter has replaced it. A project with the ID P1 is matched by the filter ID
    // "project:P1".
    const std::optional<TaskFilter>& shown = m_state.selectedFilter();
    if (shown && shown->id() == QStringLiteral("project:") + project->stableID())
        m_state.setSelectedFilter(TaskFilter(TasksPages::projectsOverview));
    bool deleted = false;
    m_state.writeGate().stage([&](Store::ModelContext& store) {
        deleted = IssueCommands::deleteProject(*project, m_state.queries().tasks(), store, now());
    });
    if (!deleted) {
        m_state.writeGate().inform(projectDeletionRefusedMessage);
        return;
    }
    // Queries the tasks when the deferred call runs instead of copying the list now. It captures
    // the host rather than this object, so the host must outlive the call.
    if (m_synchronizeTaskReminders)
        m_state.later([state = &m_state, synchronize = m_synchronizeTaskReminders] {
            synchronize(state->queries().tasks());
        });
}

void TaskActions::createTag(const TagEditorDraft& draft)
{
    if (!m_state.writeGate().permit())
        return;
    // Checked against the existing tags before the gate's run; null means the name was refused,
    // and the form stays open because setCreatingTag is not reached.
    std::unique_ptr<TagDefinition> made =
        IssueCommands::makeTag(draft.name, draft.colorName, m_state.queries().tagDefinitions());
    if (!made) {
        m_state.writeGate().inform(tagNameRefusedMessage);
        return;
    }
    m_state.writeGate().run(WriteGate::saveFailedText, [&](Store::ModelContext& store) {
        TagDefinition* tag = store.insert(std::move(made));
        m_state.batch([&] {
            m_state.setSelectedTag(tag);
            m_state.setCreatingTag(false);
            m_state.setSelectedFilter(TaskFilter(TasksPages::tagsOverview));
        });
    });
}

void TaskActions::deleteTag(TagDefinition* tag)
{
    if (!m_state.writeGate().permit())
        return;
    // Copied because the name is still needed for the chips after the tag itself has been deleted.
    const QString name = tag->name();
    m_state.writeGate().run(WriteGate::saveFailedText, [&](Store::ModelContext& store) {
        m_state.batch([&] {
            // Selection and page are cleared before the deletion, while the tag pointer can still
            // be compared.
            if (m_state.selectedTag() == tag)
                m_state.setSelectedTag(nullptr);
            if (isTagPage(m_state.selectedFilter(), name))
                m_state.setSelectedFilter(TaskFilter(TaskFilter::Kind::today));
            // The first settings record is the one handed on; with none stored the command gets
            // null.
            const QList<AppSettings*>& settings = m_state.queries().appSettings();
            IssueCommands::deleteTag(*tag, m_state.queries().tasks(),
                                     settings.isEmpty() ? nullptr : settings.first(),
                                     m_state.queries().savedTaskFilters(), store, now());
            // The chips now active belong to the screen state, not to a saved filter, so the
            // command above does not reach them.
            m_state.setActiveChips(IssueCommands::removingTag(name, m_state.activeChips()));
        });
    });
}

void TaskActions::updateTag(TagDefinition* tag, const TagEditorDraft& draft)
{
    if (!m_state.writeGate().permit())
        return;
    // Copied before the rename, since the open page and the active chips still carry the old name
    // and are found by it.
    const QString oldName = tag->name();
    const QList<AppSettings*>& settings = m_state.queries().appSettings();
    if (IssueCommands::updateTag(*tag, draft.name, draft.colorName,
                                 m_state.queries().tagDefinitions(), m_state.queries().tasks(),
                                 settings.isEmpty() ? nullptr : settings.first(),
                                 m_state.queries().savedTaskFilters(), now())) {
        // Uses the name the tag now has, not the typed one, which may differ after normalizing.
        // Renaming "bug" to "defect" moves an open "bug" page to "defect", and the chips follow
        // below.
        if (isTagPage(m_state.selectedFilter(), oldName))
            m_state.setSelectedFilter(TaskFilter::tag(tag->name()));
        m_state.setActiveChips(
            IssueCommands::replacingTag(oldName, tag->name(), m_state.activeChips()));
        m_state.writeGate().save();
        return;
    }
    // The length is judged on the normalized name, together with the old one; any other refusal
    // gets the general message.
    m_state.writeGate().inform(
        IssueCommands::isTooLongTagName(TaskLogic::normalizedTag(draft.name), oldName)
            ? tagTooLongMessage
            : tagSaveRefusedMessage);
}
