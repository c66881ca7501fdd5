#include "Activity/ManualTrackerControlState.h"

#include "Commands/TaskCommands.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskLogic.h"

#include <algorithm>

ManualTrackerControlState
ManualTrackerControlState::make(const QList<ActiveTaskSession*>& sessions,
                                const QList<IssueTask*>& tasks,
                                const std::optional<QString>& pausedTaskStableID,
                                const TaskCalendar& calendar, const QDateTime& now)
{
    IssueTask* paused = nullptr;
    if (pausedTaskStableID) {
        const auto found = std::find_if(tasks.cbegin(), tasks.cend(), [&](const IssueTask* task) {
            return task->stableID() == *pausedTaskStableID;
        });
        paused = found == tasks.cend() ? nullptr : *found;
    }
    return make(sessions, paused, tasksForToday(tasks, calendar, now));
}

ManualTrackerControlState ManualTrackerControlState::make(const QList<ActiveTaskSession*>& sessions,
                                                          IssueTask* pausedTask,
                                                          QList<IssueTask*> todayTasks)
{
    ManualTrackerControlState state;
    state.todayTasks = std::move(todayTasks);
    if (!sessions.isEmpty()) {
        state.kind = Kind::running;
        state.session = sessions.constFirst();
        return state;
    }
    if (pausedTask) {
        state.kind = Kind::paused;
        state.pausedTask = pausedTask;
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
    return session.task() ? session.task()->title() : QStringLiteral("Cronômetro manual");
}

QString ManualTrackerControlState::elapsedText(const ActiveTaskSession& session,
                                               const QDateTime& now)
{
    return TaskLogic::formatDuration(std::max<qint64>(session.startedAt().secsTo(now), 0));
}
