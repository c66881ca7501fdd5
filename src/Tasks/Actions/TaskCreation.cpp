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
#include "NLTaskParsing/ParsedTask.h"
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
    const bool isToday = (schedule.day() && *schedule.day() == today) ||
                         (schedule.start() && calendar.day(*schedule.start()) == today);
    return TaskFilter(isToday ? TaskFilter::Kind::today : TaskFilter::Kind::upcoming);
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
    IssueTask* task = nullptr;
    m_state.writeGate().stage(
        [&](Store::ModelContext& store) { task = store.insert(std::move(made)); });
    IssueCommands::setSchedule(draft.schedule, std::nullopt, *task, now);
    task->setDetail(draft.detail);
    if (draft.projectID) {
        const auto found = std::find_if(projects.cbegin(), projects.cend(), [&](const Project* p) {
            return p->stableID() == *draft.projectID;
        });
        ProjectStructureCommands::assignProject(found == projects.cend() ? nullptr : *found, *task,
                                                now);
    }
    if (draft.dueAt)
        task->setDueAt(draft.dueAt);
    if (draft.origin && draft.origin->link)
        task->setSourceLink(draft.origin->link);
    task->setUpdatedAt(now);
    if (!persistCreatedTask(task))
        return false;
    selectCreatedTask(task, draft.shownList == TaskDraft::ShownList::byPlannedDate
                                ? popoverListFor(draft.schedule, now)
                                : listFor(*task, now));
    if (draft.origin)
        m_state.writeGate().inform(draft.origin->kind == TaskOrigin::Kind::email
                                       ? createdFromEmailMessage
                                       : createdFromEventMessage);
    return true;
}

bool TaskCreation::addTaskFromNLCapture(const NLTaskParsing::ParsedTask& parsed)
{
    bool created = false;
    m_state.writeGate().stage(
        [&](Store::ModelContext& store) { created = addTaskFromNLCapture(store, parsed); },
        WriteGate::Guard::globalAction);
    return created;
}

bool TaskCreation::addTaskFromNLCapture(Store::ModelContext& context,
                                        const NLTaskParsing::ParsedTask& parsed)
{
    QList<Project*> projects = m_state.queries().projects();

    Project* madeProject = nullptr;
    const QString projectName = parsed.projectName.value_or(QString()).trimmed();
    if (!parsed.projectStableID && !projectName.isEmpty() &&
        !IssueCommands::resolvedProject(projectName, projects)) {
        if (auto made = IssueCommands::makeProject(
                projectName, projects, QString(), QStringLiteral("blue"), QString(), nullptr,
                ProjectRepositoryInheritance::inheritFromAncestors)) {
            madeProject = context.insert(std::move(made));
            projects.append(madeProject);
        }
    }
    const auto dropMadeProject = [&context, madeProject] {
        if (madeProject)
            context.remove(madeProject);
    };

    std::unique_ptr<IssueTask> made =
        IssueCommands::makeTask(parsed, projects, context.clock().now().toLocalTime());
    if (!made) {
        dropMadeProject();
        return false;
    }
    IssueTask* task = context.insert(std::move(made));
    if (!persistCreatedTask(task, dropMadeProject))
        return false;
    selectCreatedTask(task, listFor(*task, context.clock().now().toLocalTime()));
    return true;
}

bool TaskCreation::persistCreatedTask(IssueTask* task, const std::function<void()>& compensate)
{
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
    m_state.later([synchronize = m_synchronizeTaskReminders, tasks] { synchronize(tasks); });
}

void TaskCreation::selectCreatedTask(IssueTask* task, const TaskFilter& list)
{
    m_state.batch([&] {
        m_state.setSelectedTask(task);
        m_state.setSelectedProject(nullptr);
        m_state.setSelectedActivitySegment(nullptr);
        m_state.setSelectedFilter(list);
    });
}

void TaskCreation::openRequestedTask(const QString& stableID)
{
    IssueTask* const task = m_state.queries().task(stableID);
    if (!task)
        return;
    m_state.batch([&] {
        m_state.clearDetailSelection();
        m_state.setSelectedFilter(
            listFor(*task, m_state.screenContext().clock().now().toLocalTime()));
        m_state.setSelectedTask(task);
    });
}
