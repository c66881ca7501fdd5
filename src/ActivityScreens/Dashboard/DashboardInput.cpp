/*
 * Builds the dashboard's plain input from live tasks and decides when two inputs count as the
 * same. Tasks are copied into values and the time is floored to its minute, so that comparing two
 * snapshots can show that nothing relevant changed.
 */
#include "ActivityScreens/Dashboard/DashboardInput.h"

#include "Model/Tasks/IssueTask.h"

DashboardInput::Task DashboardInput::Task::of(const IssueTask& task)
{
    const IssueTask* blocker = task.blockedBy();
    // A task counts as blocked through its own status or through a blocker that is still open; a
    // completed blocker no longer holds it.
    return {.completed = task.isCompleted(),
            .completedAt = task.completedAt(),
            .doing = task.executionStatus() == ExecutionStatus::doing,
            .blocked = task.executionStatus() == ExecutionStatus::blocked ||
                       (blocker && blocker->isOpen())};
}

DashboardInput DashboardInput::snapshot(const QList<IssueTask*>& tasks, const AppDateRange& period,
                                        const TaskCalendar& calendar, const QDateTime& now)
{
    DashboardInput input{.period = period, .calendar = calendar, .now = wholeMinute(now)};
    input.tasks.reserve(tasks.size());
    for (const IssueTask* task : tasks)
        input.tasks.append(Task::of(*task));
    return input;
}

QDateTime DashboardInput::wholeMinute(const QDateTime& instant)
{
    const qint64 seconds = instant.toSecsSinceEpoch();
    // Integer division truncates towards zero, so instants before 1970 need their own branch to
    // round down: 125 becomes 120, while −1 becomes −60 rather than 0.
    const qint64 floored = seconds >= 0 ? seconds / 60 * 60 : -((-seconds + 59) / 60) * 60;
    return QDateTime::fromSecsSinceEpoch(floored, Qt::UTC);
}

bool DashboardInput::operator==(const DashboardInput& other) const
{
    // Calendars are compared by time zone and first weekday only.
    return segments == other.segments && tasks == other.tasks && period == other.period &&
           calendar.timeZone() == other.calendar.timeZone() &&
           calendar.firstDayOfWeek() == other.calendar.firstDayOfWeek() && now == other.now &&
           recordsRevision == other.recordsRevision;
}
