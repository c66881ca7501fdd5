/*
 * Gives each history period its label and the instant it starts, counted in whole days of the
 * calendar's time zone.
 */
#include "Routines/RoutineHistoryPeriod.h"

#include "Model/Tasks/TaskCalendar.h"

QString label(RoutineHistoryPeriod period)
{
    switch (period) {
    case RoutineHistoryPeriod::today:
        return QStringLiteral("Hoje");
    case RoutineHistoryPeriod::sevenDays:
        return QStringLiteral("7 dias");
    case RoutineHistoryPeriod::thirtyDays:
        return QStringLiteral("30 dias");
    }
    return {};
}

QDateTime startDate(RoutineHistoryPeriod period, const QDateTime& reference,
                    const TaskCalendar& calendar)
{
    const TaskScheduleDay day = calendar.day(reference);
    const QDate today(int(day.year()), int(day.month()), int(day.day()));
    // The current day is one of the days covered, so seven days reach back 6.
    const int back = period == RoutineHistoryPeriod::today       ? 0
                     : period == RoutineHistoryPeriod::sevenDays ? 6
                                                                 : 29;
    const QDateTime start = today.addDays(-back).startOfDay(calendar.timeZone());
    // Where a zone skips midnight, startOfDay gives the day's first existing moment; an invalid
    // result falls back to today's start.
    return start.isValid() ? start : today.startOfDay(calendar.timeZone());
}
