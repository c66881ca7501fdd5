/*
 * Filters the lists it is given, keeping their order and owning none of the tasks. The switch list
 * is cut from today's list, so the limit applies before the running task is removed.
 */
#include "MenuBar/MenuBarTaskChoices.h"

#include "Activity/ManualTrackerControlState.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Tasks/IssueTask.h"

namespace MenuBarTaskChoices {

QList<IssueTask*> todaysTasks(const QList<IssueTask*>& tasks, const TaskCalendar& calendar,
                              const QDateTime& now)
{
    const TaskCalendar::Day today = calendar.dayContaining(now);
    QList<IssueTask*> offered;
    for (IssueTask* task : tasks) {
        // Of ten matching tasks in a newest-first list, the two oldest are dropped.
        if (offered.size() == maximumTodaysTasks)
            break;
        if (ManualTrackerControlState::isTodayTask(*task, today))
            offered.push_back(task);
    }
    return offered;
}

QList<IssueTask*> switchableTasks(const QList<IssueTask*>& todaysTasks,
                                  const ActiveTaskSession* runningTimer)
{
    const IssueTask* running = runningTimer ? runningTimer->task() : nullptr;
    QList<IssueTask*> others = todaysTasks;
    // If the running task is among eight offered, seven remain; a ninth is not moved up.
    if (running)
        others.removeAll(running);
    return others;
}

IssueTask* pausedTask(const QList<IssueTask*>& tasks, const std::optional<QString>& stableID)
{
    if (!stableID)
        return nullptr;
    for (IssueTask* task : tasks) {
        if (task->stableID() == *stableID)
            return task;
    }
    return nullptr;
}

} // namespace MenuBarTaskChoices
