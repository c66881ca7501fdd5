/*
 * Picks the events and tasks for each cell of the calendar's grids, judging days and hours in the
 * calendar's zone rather than the one a date carries. The day filters run first and the hour and
 * all-day lists are cut from their results; the functions that take an hour but no day rely on the
 * caller having done that. placeWeek makes the same kind of tests inline to fill several days in
 * one call. Nothing is kept between calls, and task lists hold plain pointers, so the tasks must
 * outlive the results.
 */
#include "Calendar/Screen/CalendarPlacementRules.h"

#include "Calendar/Screen/CalendarCardContent.h"
#include "Calendar/Screen/CalendarTaskPlacementLogic.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskDurationOptions.h"
#include "Model/Tasks/TaskSchedule.h"

#include <algorithm>

namespace CalendarPlacementRules {

namespace {

constexpr qint64 allDaySeconds = 86400;

// Reads the hour in the calendar's zone: 23:30 UTC gives 1 in a zone two hours ahead. placeWeek
// uses the result as an array index, so the instant must be valid; QTime::hour gives -1 for an
// invalid one.
int hourOf(const QDateTime& instant, const TaskCalendar& calendar)
{
    return instant.toTimeZone(calendar.timeZone()).time().hour();
}

bool isOpenDateOnly(const IssueTask& task)
{
    return task.isOpen() && task.taskSchedule().kind() == TaskSchedule::Kind::dateOnly;
}

// A missing date sorts as the distant past. Each item's date is read once: a task's is worked
// out through its zone.
template <class Item, class Key> void sortStably(QList<Item>& items, Key key)
{
    if (items.size() < 2)
        return;
    QList<std::pair<std::optional<QDateTime>, Item>> keyed;
    keyed.reserve(items.size());
    for (const Item& item : std::as_const(items))
        keyed.append({key(item), item});
    // Testing b first makes two missing dates compare as equal, as the strict ordering of
    // stable_sort requires. Dates of 10:00, none, 09:00 come out as none, 09:00, 10:00.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (!b.first)
            return false;
        return !a.first || *a.first < *b.first;
    });
    for (qsizetype i = 0; i < keyed.size(); ++i)
        items[i] = std::move(keyed[i].second);
}

void byStart(Events& events)
{
    sortStably(events, [](const CalendarEventSummary& event) { return event.start; });
}

void byTimedDate(Tasks& tasks)
{
    sortStably(tasks,
               [](const IssueTask* task) { return CalendarTaskPlacementLogic::timedDate(*task); });
}

} // namespace

Events eventsForDay(const Events& events, const QDateTime& day, const TaskCalendar& calendar)
{
    const TaskCalendar::Day span = calendar.dayContaining(day);
    Events found;
    for (const CalendarEventSummary& event : events) {
        if (!event.start)
            continue;
        // Overlap means nothing against an empty or reversed span, so on such a day an all-day
        // event is matched by its start day, like a timed one.
        if (!event.isAllDay || span.endMs <= span.startMs) {
            if (calendar.isSameDay(*event.start, day))
                found.append(event);
            continue;
        }
        const QDateTime end = event.end.value_or(event.start->addSecs(allDaySeconds));
        // Both comparisons are strict because the spans are half-open: an all-day event from
        // Monday 00:00 to Tuesday 00:00 ends exactly where Tuesday begins, so Tuesday leaves it
        // out.
        if (event.start->toMSecsSinceEpoch() < span.endMs && end.toMSecsSinceEpoch() > span.startMs)
            found.append(event);
    }
    return found;
}

Tasks tasksForDay(const Tasks& tasks, const QDateTime& day, const TaskCalendar& calendar)
{
    Tasks found;
    for (const IssueTask* task : tasks) {
        const auto date = CalendarTaskPlacementLogic::displayDate(*task, calendar);
        if (date && calendar.isSameDay(*date, day))
            found.append(task);
    }
    return found;
}

Events eventsForDay(const Events& events, const QDateTime& day, int hour,
                    const TaskCalendar& calendar)
{
    Events found;
    // The day filter has already dropped events without a start, so the dereference here needs no
    // test of its own.
    for (const CalendarEventSummary& event : eventsForDay(events, day, calendar))
        if (!event.isAllDay && hourOf(*event.start, calendar) == hour)
            found.append(event);
    byStart(found);
    return found;
}

// Two dates decide: the display date picks the day, then the timed date picks the hour.
Tasks tasksForDay(const Tasks& tasks, const QDateTime& day, int hour, const TaskCalendar& calendar)
{
    return timedTasksForHour(tasksForDay(tasks, day, calendar), hour, calendar);
}

Events allDayEventsForDay(const Events& events, const QDateTime& day, const TaskCalendar& calendar)
{
    Events found;
    for (const CalendarEventSummary& event : eventsForDay(events, day, calendar))
        if (event.isAllDay)
            found.append(event);
    byStart(found);
    return found;
}

Tasks unscheduledTasksForDay(const Tasks& tasks, const QDateTime& day, const TaskCalendar& calendar)
{
    Tasks found = unscheduledTasks(tasksForDay(tasks, day, calendar));
    sortStably(found, [&](const IssueTask* task) {
        return CalendarTaskPlacementLogic::displayDate(*task, calendar);
    });
    return found;
}

QList<WeekDay> placeWeek(const Events& events, const Tasks& tasks, const QList<QDateTime>& days,
                         const TaskCalendar& calendar)
{
    // None of these values depends on the day, so they are worked out ahead of the day loop:
    // filtering 200 tasks over 7 days takes 200 lookups of each date, not 1,400.
    struct PlacedTask {
        const IssueTask* task;
        std::optional<QDateTime> display;
        std::optional<QDateTime> timed;
        bool isOpenDateOnly;
    };
    QList<PlacedTask> placed;
    placed.reserve(tasks.size());
    for (const IssueTask* task : tasks)
        placed.append({task, CalendarTaskPlacementLogic::displayDate(*task, calendar),
                       CalendarTaskPlacementLogic::timedDate(*task), isOpenDateOnly(*task)});

    // Every requested day gets an entry, so week[d] answers days[d] even when nothing falls on it.
    QList<WeekDay> week(days.size());
    for (qsizetype d = 0; d < days.size(); ++d) {
        const TaskCalendar::Day span = calendar.dayContaining(days[d]);
        WeekDay& day = week[d];
        for (const CalendarEventSummary& event : events) {
            if (!event.start)
                continue;
            const qint64 start = event.start->toMSecsSinceEpoch();
            if (!event.isAllDay) {
                // An event at the midnight that closes the day belongs to the next one. When the
                // clocks go back, both passes of the repeated hour share a cell, and byStart
                // orders them by instant.
                if (start >= span.startMs && start < span.endMs)
                    day.events[hourOf(*event.start, calendar)].append(event);
                continue;
            }
            const qint64 end =
                event.end ? event.end->toMSecsSinceEpoch() : start + allDaySeconds * 1000;
            if (start < span.endMs && end > span.startMs)
                day.allDay.append(event);
        }
        for (const PlacedTask& task : placed) {
            if (!task.display || !span.contains(*task.display))
                continue;
            // The two tests are independent, so a task on this day with no timed date that is not
            // open and date-only enters neither list.
            if (task.timed)
                day.tasks[hourOf(*task.timed, calendar)].append(task.task);
            if (task.isOpenDateOnly)
                day.unscheduled.append(task.task);
        }
        byStart(day.allDay);
        sortStably(day.unscheduled, [&](const IssueTask* task) {
            return CalendarTaskPlacementLogic::displayDate(*task, calendar);
        });
        for (int hour = 0; hour < 24; ++hour) {
            byStart(day.events[hour]);
            byTimedDate(day.tasks[hour]);
        }
    }
    return week;
}

Tasks unscheduledTasks(const Tasks& tasks)
{
    Tasks found;
    for (const IssueTask* task : tasks)
        if (isOpenDateOnly(*task))
            found.append(task);
    return found;
}

Events eventsForHour(const Events& events, int hour, const QList<int>& hours,
                     const TaskCalendar& calendar)
{
    // With no hours there is no first row, and all-day events are then left out.
    const bool firstRow = !hours.isEmpty() && hours.first() == hour;
    Events found;
    for (const CalendarEventSummary& event : events) {
        if (!event.start)
            continue;
        if (event.isAllDay ? firstRow : hourOf(*event.start, calendar) == hour)
            found.append(event);
    }
    byStart(found);
    return found;
}

// Looks at the hour alone: given several days' tasks, it would mix every 09:00 into one row.
Tasks timedTasksForHour(const Tasks& tasks, int hour, const TaskCalendar& calendar)
{
    Tasks found;
    for (const IssueTask* task : tasks) {
        const auto timed = CalendarTaskPlacementLogic::timedDate(*task);
        if (timed && hourOf(*timed, calendar) == hour)
            found.append(task);
    }
    byTimedDate(found);
    return found;
}

bool shouldShowMonth(const QList<QDateTime>& days, const QDateTime& day,
                     const TaskCalendar& calendar)
{
    // first() needs a non-empty list. Without days the answer is false even for the first of a
    // month.
    if (days.isEmpty())
        return false;
    return calendar.isSameDay(day, days.first()) ||
           day.toTimeZone(calendar.timeZone()).date().day() == 1;
}

QString taskTimeText(const IssueTask& task, const TaskCalendar& calendar)
{
    return CalendarTaskCardContent::timeText(
        CalendarTaskPlacementLogic::timedDate(task), task.plannedDurationSeconds(),
        TaskDurationOptions::effectiveEstimateSeconds(task), calendar.timeZone());
}

// Compares ids, not addresses, so a card stays selected when another object with the same id takes
// its task's place.
bool isCardSelected(const std::optional<QString>& selectedTaskID, const IssueTask& task)
{
    return selectedTaskID && *selectedTaskID == task.stableID();
}

} // namespace CalendarPlacementRules
