/*
 * Builds a task from a draft in a fixed order: ask the write gate, make and insert the task, fill
 * in its fields, save, and only then move the selection and show a notice. A save that fails
 * stages the removal of what was inserted, so the selection is left as it was. Reminder work is
 * handed to the host to run later and does not affect the result. One reading of the clock serves
 * a whole creation, which keeps the schedule, the update stamp and the chosen list in agreement.
 */
#include "Tasks/Actions/TaskCreation.h"

#include "Commands/CaptureTaskCommands.h"
#include "Commands/ProjectCommands.h"
#include "Commands/ProjectStructureCommands.h"
#include "Commands/TaskCommands.h"
#include "Commands/TaskScheduleCommands.h"
#include "Commands/WriteGate.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/ScreenContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/WorkspaceQueries.h"

#include <QTimer>
#include <algorithm>

namespace {

// The list a new task shows in: today, completed or, for any other plan, upcoming.
TaskFilter listFor(const IssueTask& task, const QDateTime& now)
{
    switch (TaskLogic::scheduleRoute(task, TaskCalendar::current(), now)) {
    case TaskScheduleRoute::today:
        return TaskFilter(TaskFilter::Kind::today);
    case TaskScheduleRoute::completed:
        return TaskFilter(TaskFilter::Kind::completed);
    case TaskScheduleRoute::upcoming:
        break;
    }
    return TaskFilter(TaskFilter::Kind::upcoming);
}

// The popover's shorter rule: planned for today's date, or anything else.
TaskFilter popoverListFor(const TaskSchedule& schedule, const QDateTime& now)
{
    const TaskCalendar calendar = TaskCalendar::current();
    const TaskScheduleDay today = calendar.day(now);
    // Either form of plan counts: a bare day equal to today, or a start time whose calendar day is
    // today. A plan for yesterday therefore goes to upcoming, and completed is never the answer
    // here.
    const bool isToday = (schedule.day() && *schedule.day() == today) ||
                         (schedule.start() && calendar.day(*schedule.start()) == today);
    return TaskFilter(isToday ? TaskFilter::Kind::today : TaskFilter::Kind::upcoming);
}

// The project of that name, letter case and surrounding spaces aside; else one made for it, blue,
// at the root, inserted into `store` and kept in `made`. None for a blank name.
Project* namedProject(Store::ModelContext& store, const QString& name,
                      const QList<Project*>& projects, Project*& made)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return nullptr;
    // `made` stays untouched when an existing project matches, so the caller's rollback cannot
    // remove a project that was there before.
    if (Project* found = IssueCommands::resolvedProject(trimmed, projects))
        return found;
    if (auto project = IssueCommands::makeProject(
            trimmed, projects, QString(), QStringLiteral("blue"), QString(), nullptr,
            ProjectRepositoryInheritance::inheritFromAncestors))
        made = store.insert(std::move(project));
    // Still the caller's null when makeProject gave nothing, and the task then goes on without a
    // project.
    return made;
}

} // namespace

TaskCreation::TaskCreation(ScreenHost& state, bool isIsolated,
                           std::function<void(const QList<IssueTask*>&)> synchronizeTaskReminders)
    : m_state(state), m_isIsolated(isIsolated),
      m_synchronizeTaskReminders(std::move(synchronizeTaskReminders))
{
}

bool TaskCreation::createTask(const TaskDraft& draft)
{
    if (!m_state.writeGate().permit(WriteGate::Guard::globalAction))
        return false;
    const QDateTime now = m_state.screenContext().clock().now().toLocalTime();
    const QList<Project*>& projects = m_state.queries().projects();
    std::unique_ptr<IssueTask> made =
        IssueCommands::makeTask(draft.title, draft.priority, draft.destination, projects);
    if (!made)
        return false;
    Project* project = nullptr;
    // An ID that matches no project ends the creation only when the draft refuses that. Otherwise
    // `project` stays null and the task is still made. This runs before anything is inserted, so
    // returning here leaves nothing to take back.
    if (draft.projectID) {
        const auto found = std::find_if(projects.cbegin(), projects.cend(), [&](const Project* p) {
            return p->stableID() == *draft.projectID;
        });
        if (found == projects.cend() && draft.refusesMissingProject) {
            m_state.writeGate().inform(missingProjectMessage);
            return false;
        }
        project = found == projects.cend() ? nullptr : *found;
    }
    IssueTask* task = nullptr;
    Project* madeProject = nullptr;
    // The callback fills `task`, `project` and `madeProject` by reference and the next lines
    // dereference `task`, so it has to have run by the time stage() returns. The name is looked up
    // only when the draft has no project ID.
    m_state.writeGate().stage([&](Store::ModelContext& store) {
        if (!draft.projectID && draft.projectName)
            project = namedProject(store, *draft.projectName, projects, madeProject);
        task = store.insert(std::move(made));
    });
    IssueCommands::setSchedule(draft.schedule, std::nullopt, *task, now);
    task->setDetail(draft.detail);
    if (project || draft.projectID)
        ProjectStructureCommands::assignProject(project, *task, now);
    if (draft.dueAt)
        task->setDueAt(draft.dueAt);
    // Zero or a negative estimate means none was given and leaves the task's own value alone.
    if (draft.estimateSeconds > 0)
        task->setOriginalEstimateSeconds(draft.estimateSeconds);
    // The tags already on the new task come first and the draft's follow; setting the draft's
    // alone would drop the earlier ones.
    if (!draft.tags.isEmpty())
        task->setTags(TaskLogic::tags(task->tagsText()) + draft.tags);
    // When the draft has an origin, its link decides and `sourceLink` is not consulted.
    if (const std::optional<QString> link = draft.origin ? draft.origin->link : draft.sourceLink)
        task->setSourceLink(link);
    // Written after the other fields, so the stamp ends up as this same `now` whatever the calls
    // above did to it.
    task->setUpdatedAt(now);
    // Holds the pointer by value and does nothing when it is null, that is, when the project
    // already existed or none was named.
    const auto dropMadeProject = [this, madeProject] {
        if (madeProject)
            m_state.writeGate().stage(
                [madeProject](Store::ModelContext& store) { store.remove(madeProject); });
    };
    if (!persistCreatedTask(task, dropMadeProject))
        return false;
    // listFor reads the stored task, so it has to come after the schedule is set; the popover's
    // rule needs only the draft's schedule.
    selectCreatedTask(task, draft.shownList == TaskDraft::ShownList::byPlannedDate
                                ? popoverListFor(draft.schedule, now)
                                : listFor(*task, now));
    if (draft.origin)
        m_state.writeGate().inform(draft.origin->kind == TaskOrigin::Kind::email
                                       ? createdFromEmailMessage
                                       : createdFromEventMessage);
    return true;
}

bool TaskCreation::persistCreatedTask(IssueTask* task, const std::function<void()>& compensate)
{
    // On failure the task is removed before `compensate` runs, so a project made for it goes after
    // the task that refers to it. The caller must not use `task` once this returns false.
    if (!m_state.writeGate().save(createFailedPrefix)) {
        m_state.writeGate().stage([task](Store::ModelContext& store) { store.remove(task); });
        if (compensate)
            compensate();
        return false;
    }
    // The saved task is in the tasks query by the time the list is read.
    if (!m_isIsolated && m_synchronizeTaskReminders)
        m_state.later([state = &m_state, synchronize = m_synchronizeTaskReminders] {
            synchronize(state->queries().tasks());
        });
    return true;
}

bool TaskCreation::persistTimelineTasks(const QList<IssueTask*>& tasks,
                                        const std::function<void()>& compensate)
{
    WriteGate& gate = m_state.writeGate();
    // A refused permit skips the save, and both failures end in `compensate`. Unlike
    // persistCreatedTask, nothing is removed here: undoing the insertions is left to the caller's
    // function.
    if (!gate.permit() || !gate.save(timelineSaveFailedPrefix)) {
        if (compensate)
            compensate();
        return false;
    }
    synchronizeReminders(tasks);
    return true;
}

// Later on the main thread, never awaited; skipped under isolation.
void TaskCreation::synchronizeReminders(const QList<IssueTask*>& tasks)
{
    if (m_isIsolated || !m_synchronizeTaskReminders)
        return;
    // The list is copied but its tasks are only pointed to, so they must still exist when the
    // deferred call runs.
    m_state.later([synchronize = m_synchronizeTaskReminders, tasks] { synchronize(tasks); });
}

void TaskCreation::selectCreatedTask(IssueTask* task, const TaskFilter& list)
{
    // Project and activity segment are cleared in the same batch, so the new task does not share
    // the selection with an earlier one.
    m_state.batch([&] {
        m_state.setSelectedTask(task);
        m_state.setSelectedProject(nullptr);
        m_state.setSelectedActivitySegment(nullptr);
        m_state.setSelectedFilter(list);
    });
}

void TaskCreation::openRequestedTask(const QString& stableID)
{
    // An unknown ID returns before the batch, leaving the current selection and filter in place.
    IssueTask* const task = m_state.queries().task(stableID);
    if (!task)
        return;
    m_state.batch([&] {
        // Cleared first, so that the clearing cannot undo the task selected below.
        m_state.clearDetailSelection();
        m_state.setSelectedFilter(
            listFor(*task, m_state.screenContext().clock().now().toLocalTime()));
        m_state.setSelectedTask(task);
    });
}
