// Keeps the board's column order and today's to-do queue consistent after a card moves: the
// column is numbered 0, 1, 2 … and the queue's tasks are timed back to back, in queue order,
// into the day's free time. Changes only what differs; nothing here saves.
#pragma once

#include "Model/Tasks/ExecutionStatus.h"
#include "Timeline/TimelineInterval.h"

#include <QDateTime>
#include <QHash>
#include <QList>

class IssueTask;
class TaskCalendar;
struct TodayQueueTaskSnapshot;

namespace TodayQueueOrdering {

// Whether a move between these statuses leaves or enters today's to-do queue.
inline bool touchesTodoQueue(ExecutionStatus from, ExecutionStatus to)
{
    return from == ExecutionStatus::todo || to == ExecutionStatus::todo;
}

// Today's queue with `task` taken out and, when it goes to "A fazer", put at the end, in the
// order the timeline shows it.
QList<IssueTask*> projectedTodoQueue(const QList<IssueTask*>& allTasks, IssueTask* task,
                                     ExecutionStatus status, const TaskCalendar& calendar,
                                     const QDateTime& now);
QList<TodayQueueTaskSnapshot> queueSnapshots(const QList<IssueTask*>& tasks);
// The tasks top to bottom as the day's agenda lays them out; a task it does not place is left
// out.
QList<IssueTask*> visuallyOrderedTodoTasks(const QList<IssueTask*>& tasks,
                                           const TaskCalendar& calendar, const QDateTime& now);
void normalizeBoardOrder(const QList<IssueTask*>& tasks, const QDateTime& now);
// Gives the queue's tasks consecutive starts from `start`, around the day's other timed tasks
// (those completed today included) and `timelineBusy`; a task in `minimumStart` starts no
// earlier than its time there.
void compactTodoQueue(const QList<IssueTask*>& allTasks, const QList<IssueTask*>& ordered,
                      const QDateTime& start, const QList<TimelineInterval>& timelineBusy,
                      const TaskCalendar& calendar, const QDateTime& now,
                      const QHash<QString, QDateTime>& minimumStart);
// Where the queue starts: now or its first timed task, whichever is later, up to the next
// five-minute mark.
QDateTime queueStart(const QList<IssueTask*>& queue, const TaskCalendar& calendar,
                     const QDateTime& now);

} // namespace TodayQueueOrdering
