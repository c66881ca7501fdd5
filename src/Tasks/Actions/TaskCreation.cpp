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
#include "Platform/Store/ModelContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/WorkspaceQueries.h"
#include "Tasks/Actions/CalendarTaskDraft.h"
#include "Tasks/Actions/EmailTaskDraft.h"
#include "Tasks/Editing/QuickTaskRequest.h"

#include <QTimer>
#include <algorithm>

namespace {

// The list a new task shows in: today, completed or, for any other plan, upcoming.
TaskFilter listFor(const IssueTask& task)
{
    switch (TaskLogic::scheduleRoute(task, TaskCalendar::current(), QDateTime::currentDateTime())) {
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

std::optional<QString> nonEmptyLink(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

TaskCreation::TaskCreation(ScreenHost& state, bool isIsolated,
                           std::function<void(const QList<IssueTask*>&)> synchronizeTaskReminders)
    : m_state(state), m_isIsolated(isIsolated),
      m_synchronizeTaskReminders(std::move(synchronizeTaskReminders))
{
}

IssueTask* TaskCreation::insertUpcomingTask(const QString& title, TaskPriority priority,
                                            const TaskSchedule& schedule, const QDateTime& now)
{
    return insertTask(title, priority, TaskFilter(TaskFilter::Kind::upcoming), schedule, now);
}

IssueTask* TaskCreation::insertTask(const QString& title, TaskPriority priority,
                                    const TaskFilter& filter, const TaskSchedule& schedule,
                                    const QDateTime& now)
{
    std::unique_ptr<IssueTask> made =
        IssueCommands::makeTask(title, priority, filter, m_state.queries().projects());
    if (!made)
        return nullptr;
    IssueTask* task = m_state.modelContext().insert(std::move(made));
    IssueCommands::setSchedule(schedule, std::nullopt, *task, now);
    return task;
}

bool TaskCreation::createTaskFromCommandPalette(const QString& title, TaskPriority priority,
                                                const TaskSchedule& schedule)
{
    if (!m_state.writeGate().permit(WriteGate::Guard::globalAction))
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    const std::optional<TaskFilter>& shown = m_state.selectedFilter();
    const bool takesShownPage = shown && (shown->kind() == TaskFilter::Kind::project ||
                                          shown->kind() == TaskFilter::Kind::tag);
    IssueTask* task =
        insertTask(title, priority,
                   takesShownPage ? *shown : TaskFilter(TaskFilter::Kind::upcoming), schedule, now);
    if (!task || !persistCreatedTask(task))
        return false;
    selectCreatedTask(task, listFor(*task));
    return true;
}

bool TaskCreation::createTaskFromPopover(const QuickTaskRequest& request)
{
    if (!m_state.writeGate().permit(WriteGate::Guard::globalAction))
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    IssueTask* task = insertUpcomingTask(request.title, request.priority, request.schedule, now);
    if (!task)
        return false;
    task->setDetail(request.detail);
    Project* project = nullptr;
    if (request.projectID) {
        const QList<Project*>& projects = m_state.queries().projects();
        const auto found = std::find_if(projects.cbegin(), projects.cend(), [&](const Project* p) {
            return p->stableID() == *request.projectID;
        });
        project = found == projects.cend() ? nullptr : *found;
    }
    ProjectStructureCommands::assignProject(project, *task, now);
    task->setDueAt(request.dueAt);
    task->setUpdatedAt(now);
    if (!persistCreatedTask(task))
        return false;
    selectCreatedTask(task, popoverListFor(request.schedule, now));
    return true;
}

bool TaskCreation::createTaskFromEmail(const EmailTaskDraft& draft)
{
    if (!m_state.writeGate().permit(WriteGate::Guard::globalAction))
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    IssueTask* task = insertUpcomingTask(draft.title, draft.priority, draft.schedule, now);
    if (!task)
        return false;
    task->setSourceLink(draft.messageWebURL
                            ? std::optional<QString>(draft.messageWebURL->toString())
                            : std::nullopt);
    task->setDetail(draft.detail);
    task->setUpdatedAt(now);
    if (!persistCreatedTask(task))
        return false;
    selectCreatedTask(task, listFor(*task));
    m_state.writeGate().inform(createdFromEmailMessage);
    return true;
}

bool TaskCreation::createTaskFromEvent(const CalendarTaskDraft& draft)
{
    if (!m_state.writeGate().permit(WriteGate::Guard::globalAction))
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    IssueTask* task = insertUpcomingTask(draft.title, draft.priority, draft.schedule, now);
    if (!task)
        return false;
    task->setDueAt(draft.dueAt);
    task->setDetail(draft.detail);
    task->setSourceLink(nonEmptyLink(draft.eventLink) ? nonEmptyLink(draft.eventLink)
                                                      : nonEmptyLink(draft.meetLink));
    task->setUpdatedAt(now);
    if (!persistCreatedTask(task))
        return false;
    selectCreatedTask(task, listFor(*task));
    m_state.writeGate().inform(createdFromEventMessage);
    return true;
}

bool TaskCreation::addTaskFromNLCapture(const NLTaskParsing::ParsedTask& parsed)
{
    if (!m_state.writeGate().permit(WriteGate::Guard::globalAction))
        return false;
    Store::ModelContext& context = m_state.modelContext();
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
        IssueCommands::makeTask(parsed, projects, QDateTime::currentDateTime());
    if (!made) {
        dropMadeProject();
        return false;
    }
    IssueTask* task = context.insert(std::move(made));
    if (!persistCreatedTask(task, dropMadeProject))
        return false;
    selectCreatedTask(task, listFor(*task));
    return true;
}

bool TaskCreation::persistCreatedTask(IssueTask* task, const std::function<void()>& compensate)
{
    if (!m_state.writeGate().save(createFailedPrefix)) {
        m_state.modelContext().remove(task);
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
    const QList<IssueTask*>& tasks = m_state.queries().tasks();
    const auto found = std::find_if(tasks.cbegin(), tasks.cend(), [&](const IssueTask* task) {
        return task->stableID() == stableID;
    });
    if (found == tasks.cend())
        return;
    m_state.batch([&] {
        m_state.clearDetailSelection();
        m_state.setSelectedFilter(listFor(**found));
        m_state.setSelectedTask(*found);
    });
}
