/*
 * Turns instants into days and weeks by converting them to the calendar's time zone, counting in
 * whole dates, and taking each boundary back to an instant with startOfDay in that same zone.
 */
#include "Model/Tasks/TaskCalendar.h"

#include <QLocale>

TaskCalendar::TaskCalendar(const QTimeZone& timeZone, Qt::DayOfWeek firstDayOfWeek)
    : m_timeZone(timeZone), m_firstDayOfWeek(firstDayOfWeek)
{
}

TaskCalendar TaskCalendar::current()
{
    return TaskCalendar(QTimeZone::systemTimeZone(), QLocale::system().firstDayOfWeek());
}

TaskScheduleDay TaskCalendar::day(const QDateTime& instant) const
{
    return TaskScheduleDay(instant, m_timeZone);
}

TaskCalendar::Day TaskCalendar::dayContaining(const QDateTime& instant) const
{
    const QDate date = instant.toTimeZone(m_timeZone).date();
    Day result;
    result.day = day(instant);
    result.key = result.day.rawValue();
    if (!date.isValid())
        return result; // an empty range: holds no instant
    result.startMs = date.startOfDay(m_timeZone).toMSecsSinceEpoch();
    // The next date's start, not startMs plus 24 hours: a day on which the clocks change can last
    // 23 or 25 hours.
    result.endMs = date.addDays(1).startOfDay(m_timeZone).toMSecsSinceEpoch();
    return result;
}

bool TaskCalendar::isSameDay(const QDateTime& a, const QDateTime& b) const
{
    const QDate dayOfA = a.toTimeZone(m_timeZone).date();
    // Two invalid dates compare equal, so one side must be checked; a valid date never equals an
    // invalid one.
    return dayOfA.isValid() && dayOfA == b.toTimeZone(m_timeZone).date();
}

std::optional<TaskCalendar::Interval> TaskCalendar::week(const QDateTime& instant) const
{
    const QDate date = instant.toTimeZone(m_timeZone).date();
    if (!date.isValid())
        return std::nullopt;
    // Adding 7 keeps the remainder from going negative: with weeks from Sunday (7), a Wednesday
    // (3) gives (3 - 7 + 7) % 7 = 3 days back.
    const int daysIntoWeek = (date.dayOfWeek() - int(m_firstDayOfWeek) + 7) % 7;
    const QDate firstDay = date.addDays(-daysIntoWeek);
    // startOfDay gives the first instant that exists, so a week that begins where the clocks
    // skip midnight still has a start.
    const QDateTime start = firstDay.startOfDay(m_timeZone);
    const QDateTime end = firstDay.addDays(7).startOfDay(m_timeZone);
    if (!start.isValid() || !end.isValid())
        return std::nullopt;
    return Interval{start, end};
}
