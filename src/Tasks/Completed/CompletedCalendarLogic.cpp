/*
 * Works out which days the calendar spans and which finished tasks belong to one of them. A caller
 * passes each day from `days` back to `tasks`, while `undated` takes the finished tasks that no
 * day can hold. No state is kept between calls.
 */
#include "Tasks/Completed/CompletedCalendarLogic.h"

#include "Model/DateRanges/RollingCalendarLogic.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"

#include <algorithm>

namespace CompletedCalendarLogic {

QList<QDateTime> days(CompletedTaskDisplayMode mode, const QDateTime& anchor, const QDateTime& now,
                      const TaskCalendar& calendar)
{
    using namespace RollingCalendarLogic;
    // Both times are cut to their day's start, so an anchor past today falls back to today: anchor
    // 12 March with now 10 March 15:00 ends the window on 10 March.
    const QDateTime end = std::min(startOfDay(anchor, calendar), startOfDay(now, calendar));
    const QDateTime after = startOfNextDay(end, calendar);
    switch (mode) {
    case CompletedTaskDisplayMode::list:
        return {};
    case CompletedTaskDisplayMode::twoDays:
        return RollingCalendarLogic::days(addingDays(end, -1, calendar), after, calendar);
    case CompletedTaskDisplayMode::week:
        // Six days back plus the end day make seven: an end of 10 March starts the week on 4
        // March.
        return RollingCalendarLogic::days(addingDays(end, -6, calendar), after, calendar);
    case CompletedTaskDisplayMode::month:
        return backwardMonthDays(end, calendar);
    }
    return {};
}

QList<IssueTask*> tasks(const QList<IssueTask*>& tasks, const QDateTime& day,
                        const TaskCalendar& calendar)
{
    const TaskCalendar::Day shown = calendar.dayContaining(day);
    QList<IssueTask*> result;
    for (IssueTask* task : tasks)
        if (task->isCompleted() && task->completedAt() && shown.contains(*task->completedAt()))
            result.append(task);
    // The loop kept only tasks with a completion time, so both optionals hold a value here; ties
    // keep their incoming order.
    std::stable_sort(result.begin(), result.end(), [](const IssueTask* a, const IssueTask* b) {
        return *a->completedAt() > *b->completedAt();
    });
    return result;
}

QList<IssueTask*> undated(const QList<IssueTask*>& tasks)
{
    QList<IssueTask*> result;
    for (IssueTask* task : tasks)
        if (task->isCompleted() && !task->completedAt())
            result.append(task);
    std::stable_sort(result.begin(), result.end(), [](const IssueTask* a, const IssueTask* b) {
        return a->updatedAt() > b->updatedAt();
    });
    return result;
}

} // namespace CompletedCalendarLogic
