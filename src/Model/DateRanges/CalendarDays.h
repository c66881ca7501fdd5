// Days of a calendar as the date ranges count them: the date an instant falls on in the
// calendar's zone, and the first instant of a date there.
#pragma once

#include "Model/Tasks/TaskCalendar.h"

#include <QDateTime>

namespace CalendarDays {

inline QDate dateIn(const QDateTime& instant, const TaskCalendar& calendar)
{
    return instant.toTimeZone(calendar.timeZone()).date();
}

inline QDateTime startOf(const QDate& day, const TaskCalendar& calendar)
{
    return day.startOfDay(calendar.timeZone()).toUTC();
}

} // namespace CalendarDays
