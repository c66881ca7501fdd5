// Day arithmetic of the calendar screen's month, the planner and the completed-tasks calendar:
// the starts of the days between two dates, a month counted forward or backward from a day, and
// the weekday header of a grid that may start on any weekday. Days are the midnights of the
// calendar's time zone; a day is added by the calendar (a 23- or 25-hour day is still one day),
// never as 86,400 seconds.
#pragma once

#include <QDateTime>
#include <QList>
#include <QStringList>

class QLocale;
class TaskCalendar;

namespace RollingCalendarLogic {

QDateTime startOfDay(const QDateTime& date, const TaskCalendar& calendar);
// The first instant of the day after the one holding `instant`, in the calendar's zone: not the
// day's start a day on, which is an hour late after a day whose midnight the clocks skipped.
// Invalid for an invalid instant.
QDateTime startOfNextDay(const QDateTime& instant, const TaskCalendar& calendar);
// `date` moved by whole days or months on the calendar's wall clock; a day that has no such
// time (a skipped midnight) gives the next instant that exists.
QDateTime addingDays(const QDateTime& date, int days, const TaskCalendar& calendar);
QDateTime addingMonths(const QDateTime& date, int months, const TaskCalendar& calendar);

// The day starts from the day of `start` up to, not including, `end`.
QList<QDateTime> days(const QDateTime& start, const QDateTime& end, const TaskCalendar& calendar);
QList<QDateTime> forwardMonthDays(const QDateTime& startingAt, const TaskCalendar& calendar);
// One month ending with the day of `endingAt`, that day included.
QList<QDateTime> backwardMonthDays(const QDateTime& endingAt, const TaskCalendar& calendar);
// The seven short weekday names of `locale`, capitalised, from the weekday of `startingAt`.
QStringList weekdaySymbols(const QDateTime& startingAt, const TaskCalendar& calendar,
                           const QLocale& locale);

} // namespace RollingCalendarLogic
