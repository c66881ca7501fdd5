#include "Model/DateRanges/RollingCalendarLogic.h"

#include "Model/Common/ClockTimeOnDay.h"
#include "Model/Tasks/TaskCalendar.h"

#include <QLocale>
#include <QTimeZone>

namespace {

// `time` on `day` in `zone`; where the clocks skip that time, the first instant after the skip.
QDateTime onWallClock(const QDate& day, const QTime& time, const QTimeZone& zone)
{
    const QDateTime result(day, time, zone);
    if (result.isValid() || !time.isValid())
        return result;
    // The clocks skip whole minutes, so the minute that holds the time is skipped too.
    return clockTimeOnDay(day, time.hour(), time.minute(), zone).value_or(result);
}

} // namespace

namespace RollingCalendarLogic {

QDateTime startOfDay(const QDateTime& date, const TaskCalendar& calendar)
{
    return date.toTimeZone(calendar.timeZone()).date().startOfDay(calendar.timeZone());
}

QDateTime startOfNextDay(const QDateTime& instant, const TaskCalendar& calendar)
{
    if (!instant.isValid())
        return {};
    return QDateTime::fromMSecsSinceEpoch(calendar.dayContaining(instant).endMs,
                                          calendar.timeZone());
}

QDateTime addingDays(const QDateTime& date, int days, const TaskCalendar& calendar)
{
    const QDateTime local = date.toTimeZone(calendar.timeZone());
    return onWallClock(local.date().addDays(days), local.time(), calendar.timeZone());
}

QDateTime addingMonths(const QDateTime& date, int months, const TaskCalendar& calendar)
{
    const QDateTime local = date.toTimeZone(calendar.timeZone());
    return onWallClock(local.date().addMonths(months), local.time(), calendar.timeZone());
}

QList<QDateTime> days(const QDateTime& start, const QDateTime& end, const TaskCalendar& calendar)
{
    QList<QDateTime> result;
    if (!start.isValid() || !end.isValid())
        return result;
    const QTimeZone zone = calendar.timeZone();
    QDate day = start.toTimeZone(zone).date();
    for (QDateTime at = day.startOfDay(zone); at.isValid() && at < end;
         day = day.addDays(1), at = day.startOfDay(zone))
        result.append(at);
    return result;
}

QList<QDateTime> forwardMonthDays(const QDateTime& startingAt, const TaskCalendar& calendar)
{
    const QDateTime start = startOfDay(startingAt, calendar);
    // Up to where the day a month on begins: the start a month on may be later than that day's
    // midnight, after a day whose midnight the clocks skipped.
    return days(start, startOfDay(addingMonths(start, 1, calendar), calendar), calendar);
}

QList<QDateTime> backwardMonthDays(const QDateTime& endingAt, const TaskCalendar& calendar)
{
    const QDateTime after = startOfNextDay(endingAt, calendar);
    return days(addingMonths(after, -1, calendar), after, calendar);
}

QStringList weekdaySymbols(const QDateTime& startingAt, const TaskCalendar& calendar,
                           const QLocale& locale)
{
    QStringList symbols;
    // Sunday first, as the system formatter lists them.
    for (const int day : {7, 1, 2, 3, 4, 5, 6}) {
        QString name = locale.dayName(day, QLocale::ShortFormat).toLower();
        bool wordStart = true;
        for (QChar& c : name) {
            if (wordStart && c.isLetter())
                c = c.toUpper();
            wordStart = c.isSpace();
        }
        symbols.append(name);
    }
    const int weekday = startingAt.toTimeZone(calendar.timeZone()).date().dayOfWeek() % 7;
    return symbols.mid(weekday) + symbols.mid(0, weekday);
}

} // namespace RollingCalendarLogic
