/*
 * Works out the to-do queue as it will look after a move and then writes its new times and
 * positions onto the tasks. The projection and ordering functions only read; normalizeBoardOrder
 * and compactTodoQueue are the two that change tasks. Stable IDs link the tasks to the plain
 * values that the agenda and timeline logic work on, and the results are matched back to the task
 * pointers here.
 */
#include "Tasks/Planning/TodayQueueOrdering.h"

#include "Tasks/Planning/TaskDurations.h"

#include "Commands/TaskScheduleCommands.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskFilter.h"
#include "Model/Tasks/TaskFilterChip.h"
#include "Model/Tasks/TaskLogic.h"
#include "Model/Tasks/TaskSchedule.h"
#include "Timeline/TodayAgendaLane.h"
#include "Timeline/TodayQueueTimeline.h"

#include <QSet>
#include <algorithm>

namespace TodayQueueOrdering {
namespace {

// Today's list and the tasks completed today, which keep their time blocked.
QList<IssueTask*> daysTasks(const QList<IssueTask*>& allTasks, const TaskCalendar& calendar,
                            const QDateTime& now)
{
    QList<IssueTask*> day = TaskLogic::filteredTasks(allTasks, TaskFilter(TaskFilter::Kind::today),
                                                     QString(), calendar, now);
    QList<IssueTask*> completedToday;
    // Completed tasks are gathered from the full list by completion day, whatever day they were
    // scheduled for. Calendar event representations are left out.
    for (IssueTask* task : allTasks) {
        if (!TaskLogic::isCalendarEventRepresentation(*task) && task->isCompleted() &&
            task->completedAt() && calendar.isSameDay(*task->completedAt(), now))
            completedToday.append(task);
    }
    day += TaskLogic::applySearch(QString(), completedToday);
    return TaskLogic::applyChips({}, day, calendar, now);
}

} // namespace

QList<IssueTask*> projectedTodoQueue(const QList<IssueTask*>& allTasks, IssueTask* task,
                                     ExecutionStatus status, const TaskCalendar& calendar,
                                     const QDateTime& now)
{
    QList<IssueTask*> queue = TaskLogic::todayTodoQueue(allTasks, calendar, now);
    // The task is taken out whatever its current status, so one that is already queued does not
    // appear twice after the append. Its place at the end is only the input to the agenda, which
    // decides the final order.
    queue.removeAll(task);
    if (status == ExecutionStatus::todo)
        queue.append(task);
    return visuallyOrderedTodoTasks(queue, calendar, now);
}

QList<TodayQueueTaskSnapshot> queueSnapshots(const QList<IssueTask*>& tasks)
{
    QList<TodayQueueTaskSnapshot> snapshots;
    snapshots.reserve(tasks.size());
    for (const IssueTask* task : tasks)
        snapshots.append(
            {task->stableID(), task->scheduledAt(), TaskDurations::estimateSeconds(*task)});
    return snapshots;
}

QList<IssueTask*> visuallyOrderedTodoTasks(const QList<IssueTask*>& tasks,
                                           const TaskCalendar& calendar, const QDateTime& now)
{
    // The agenda gets tasks alone, with an empty list in place of its other entries, so the IDs
    // that come back concern the queue only.
    QList<TodayAgendaTask> agenda;
    agenda.reserve(tasks.size());
    QHash<QString, IssueTask*> byID;
    for (IssueTask* task : tasks) {
        agenda.append({task->stableID(), task->scheduledAt(), task->boardOrder(),
                       TaskDurations::estimateSeconds(*task), std::nullopt});
        // When two tasks share a stable ID the later one replaces the earlier, and it is the one
        // returned.
        byID.insert(task->stableID(), task);
    }
    QList<IssueTask*> ordered;
    const QStringList ids =
        TodayAgendaLaneLogic::taskIDs(TodayAgendaLaneLogic::entries(agenda, {}, now, calendar));
    for (const QString& id : ids) {
        // A repeated stable ID stands for one task only.
        if (IssueTask* task = byID.take(id))
            ordered.append(task);
    }
    return ordered;
}

void normalizeBoardOrder(const QList<IssueTask*>& tasks, const QDateTime& now)
{
    for (qsizetype position = 0; position < tasks.size(); ++position) {
        IssueTask* task = tasks[position];
        // A task already in position keeps its update time. Board orders 0, 2, 5 become 0, 1, 2,
        // and only the second and third tasks are stamped.
        if (task->boardOrder() == double(position))
            continue;
        task->setBoardOrder(double(position));
        task->setUpdatedAt(now);
    }
}

void compactTodoQueue(const QList<IssueTask*>& allTasks, const QList<IssueTask*>& ordered,
                      const QDateTime& start, const QList<TimelineInterval>& timelineBusy,
                      const TaskCalendar& calendar, const QDateTime& now,
                      const QHash<QString, QDateTime>& minimumStart)
{
    QSet<QString> queued;
    QList<TodayQueueItem> items;
    for (const IssueTask* task : ordered) {
        // The queue's own tasks are named here so that their present times do not count as busy;
        // otherwise each would block the very slot it is about to be moved into.
        queued.insert(task->stableID());
        items.append({task->stableID(), TaskDurations::estimateSeconds(*task)});
    }
    const QList<TimelineInterval> busy =
        TodayQueueTimeline::busyIntervals(queueSnapshots(daysTasks(allTasks, calendar, now)),
                                          queued) +
        timelineBusy;
    const QList<TodayQueueSlot> placed =
        TodayQueueTimeline::queueSlots(items, start, busy, minimumStart);
    // Slots are paired with tasks by index, so items must be built in the same order as the
    // ordered list. Should fewer slots come back than tasks, the remaining tasks keep the schedule
    // they had.
    for (qsizetype i = 0; i < std::min(ordered.size(), placed.size()); ++i) {
        IssueTask* task = ordered[i];
        // An unscheduled task differs from any start and so gets its time here, while a task
        // already at its slot is not written again.
        if (task->scheduledAt() != placed[i].start)
            IssueCommands::setSchedule(TaskSchedule::timed(placed[i].start), std::nullopt, *task,
                                       now);
    }
}

QDateTime queueStart(const QList<IssueTask*>& queue, const TaskCalendar& calendar,
                     const QDateTime& now)
{
    // The earliest time is searched for because the queue need not be sorted by time. It stays
    // empty when no task is timed, which leaves the start to be derived from now.
    std::optional<QDateTime> first;
    for (const TodayQueueTaskSnapshot& snapshot : queueSnapshots(queue)) {
        if (snapshot.scheduledAt && (!first || *snapshot.scheduledAt < *first))
            first = snapshot.scheduledAt;
    }
    return TodayQueueTimeline::queueStart(first, now, calendar);
}

} // namespace TodayQueueOrdering
