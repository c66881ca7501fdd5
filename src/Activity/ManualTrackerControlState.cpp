#include "Activity/ManualTrackerControlState.h"

#include "Commands/TaskCommands.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskLogic.h"

ManualTrackerControlState
ManualTrackerControlState::make(const QList<ActiveTaskSession*>& sessions,
                                const QList<IssueTask*>& tasks,
                                const std::optional<QString>& pausedTaskStableID,
                                const TaskCalendar& calendar, const QDateTime& now)
{
    return make(sessions, tasks, pausedTaskStableID, tasksForToday(tasks, calendar, now));
}

ManualTrackerControlState ManualTrackerControlState::make(
    const QList<ActiveTaskSession*>& sessions, const QList<IssueTask*>& tasks,
    const std::optional<QString>& pausedTaskStableID, QList<IssueTask*> todayTasks)
{
    ManualTrackerControlState state;
    state.todayTasks = std::move(todayTasks);
    if (!sessions.isEmpty()) {
        state.kind = Kind::running;
        state.session = sessions.constFirst();
        return state;
    }
    if (pausedTaskStableID) {
        for (IssueTask* task : tasks) {
            if (task->stableID() == *pausedTaskStableID) {
                state.kind = Kind::paused;
                state.pausedTask = task;
                break;
            }
        }
    }
    return state;
}

QList<IssueTask*> ManualTrackerControlState::tasksForToday(const QList<IssueTask*>& tasks,
                                                           const TaskCalendar& calendar,
                                                           const QDateTime& now)
{
    const TaskCalendar::Day day = calendar.dayContaining(now);
    QList<IssueTask*> today;
    for (IssueTask* task : tasks) {
        if (isTodayTask(*task, day))
            today.append(task);
    }
    return today;
}

bool ManualTrackerControlState::isTodayTask(const IssueTask& task, const TaskCalendar& calendar,
                                            const QDateTime& now)
{
    return isTodayTask(task, calendar.dayContaining(now));
}

bool ManualTrackerControlState::isTodayTask(const IssueTask& task, const TaskCalendar::Day& today)
{
    // The schedule first: most tasks fall on another day.
    return TaskLogic::isScheduledOn(task, today) && task.isOpen() &&
           !TaskLogic::isCalendarEventRepresentation(task) &&
           !IssueCommands::isOperationallyBlocked(task);
}

QString ManualTrackerControlState::timerTitle(const ActiveTaskSession& session)
{
    return session.task() ? session.task()->title() : QStringLiteral("Timer manual");
}

QString ManualTrackerControlState::elapsedText(const ActiveTaskSession& session,
                                               const QDateTime& now)
{
    return TaskLogic::formatDuration(std::max<qint64>(session.startedAt().secsTo(now), 0));
}
