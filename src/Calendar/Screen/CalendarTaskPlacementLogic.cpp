/*
 * Picks the one instant that places a task by taking the first source that applies: completion,
 * then timed start, then, for the display date only, the day.
 */
#include "Calendar/Screen/CalendarTaskPlacementLogic.h"

#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskSchedule.h"

std::optional<QDateTime> CalendarTaskPlacementLogic::displayDate(const IssueTask& task,
                                                                 const TaskCalendar& calendar)
{
    // Returns even when no completion instant is set; a completed task does not fall back to its
    // schedule.
    if (task.isCompleted())
        return task.completedAt();
    const TaskSchedule schedule = task.taskSchedule();
    if (const auto start = schedule.start())
        return start;
    if (const auto day = schedule.day())
        return day->date(calendar.timeZone());
    return std::nullopt;
}

std::optional<QDateTime> CalendarTaskPlacementLogic::timedDate(const IssueTask& task)
{
    if (task.isCompleted())
        return task.completedAt();
    return task.taskSchedule().start();
}
