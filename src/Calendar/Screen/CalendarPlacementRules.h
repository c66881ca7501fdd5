// Which events and tasks each cell of the calendar's grids shows, and in which order. A timed
// event sits on its start day; an all-day event on every day its half-open span touches (a
// missing end counts 86,400 s). A task sits on the day of its display date and, when it has a
// timed date, in that hour. Every sort is stable. Plain functions of the lists the grids hold
// and the user's calendar.
#pragma once

#include "Timeline/CalendarEventSummary.h"

#include <QList>
#include <array>

class IssueTask;
class TaskCalendar;

namespace CalendarPlacementRules {

using Events = QList<CalendarEventSummary>;
using Tasks = QList<const IssueTask*>;

// The day rules every grid uses, in input order.
Events eventsForDay(const Events& events, const QDateTime& day, const TaskCalendar& calendar);
Tasks tasksForDay(const Tasks& tasks, const QDateTime& day, const TaskCalendar& calendar);

// The week's hour cells and the row above its hours.
Events eventsForDay(const Events& events, const QDateTime& day, int hour,
                    const TaskCalendar& calendar);
Tasks tasksForDay(const Tasks& tasks, const QDateTime& day, int hour, const TaskCalendar& calendar);
Events allDayEventsForDay(const Events& events, const QDateTime& day, const TaskCalendar& calendar);
Tasks unscheduledTasksForDay(const Tasks& tasks, const QDateTime& day,
                             const TaskCalendar& calendar);

// The whole week at once, as the rules above would place it, each item's day and hour read
// once: what the week grid asks for on every update.
struct WeekDay {
    Events allDay;
    Tasks unscheduled;
    std::array<Events, 24> events;
    std::array<Tasks, 24> tasks;
};
QList<WeekDay> placeWeek(const Events& events, const Tasks& tasks, const QList<QDateTime>& days,
                         const TaskCalendar& calendar);

// The day view, whose lists are already the day's: open date-only tasks in input order; the
// events of an hour row (every all-day event in the first row of `hours`); the timed tasks.
Tasks unscheduledTasks(const Tasks& tasks);
Events eventsForHour(const Events& events, int hour, const QList<int>& hours,
                     const TaskCalendar& calendar);
Tasks timedTasksForHour(const Tasks& tasks, int hour, const TaskCalendar& calendar);

// The month cell names its month on the grid's first day and on every first of a month.
bool shouldShowMonth(const QList<QDateTime>& days, const QDateTime& day,
                     const TaskCalendar& calendar);
// "09:00-10:00", "09:00", or "sem horário" without a timed date.
QString taskTimeText(const IssueTask& task, const TaskCalendar& calendar);
bool isCardSelected(const std::optional<QString>& selectedTaskID, const IssueTask& task);

} // namespace CalendarPlacementRules
