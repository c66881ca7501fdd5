/*
 * Turns two positions in a day column, or just the day itself, into a time interval within that
 * day. Positions become fractional hours through the scale, hours become instants in the
 * calendar's time zone, and the Today timeline's logic forms the block from both instants, the
 * day's bounds and the direction of the drag. Each path takes its bounds from the same day window,
 * so a day of 23 or 25 hours keeps its real length.
 */
#include "Tasks/Upcoming/UpcomingTimelineDraftLogic.h"

#include "Model/Common/ClockTimeOnDay.h"
#include "Model/DateRanges/RollingCalendarLogic.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Timeline/TodayTimelineDraftLogic.h"

#include <algorithm>
#include <cmath>

namespace UpcomingTimelineDraftLogic {

TimelineInterval dayWindow(const QDateTime& day, const TaskCalendar& calendar)
{
    const QDateTime start = RollingCalendarLogic::startOfDay(day, calendar);
    QDateTime end = RollingCalendarLogic::startOfNextDay(start, calendar);
    if (!end.isValid() || end <= start)
        end = start.addSecs(86400);
    return {start, end};
}

QDateTime date(double hour, const QDateTime& day, const TaskCalendar& calendar)
{
    const TimelineInterval window = dayWindow(day, calendar);
    if (hour >= 24)
        return window.end;
    // Rounded to whole seconds before it is split: 9.5 gives 34,200, so hour 9, minute 30, no
    // rest. Rounding an hour just below 24 can reach 86,400, which is no clock time, hence the
    // second test.
    const qint64 seconds = qint64(std::llround(std::max(hour, 0.0) * 3600));
    if (seconds >= 86400)
        return window.end;
    // A time the clock skips is the first instant after the skip; a repeated one, the first.
    const std::optional<QDateTime> at =
        clockTimeOnDay(window.start.toTimeZone(calendar.timeZone()).date(), int(seconds / 3600),
                       int(seconds % 3600 / 60), calendar.timeZone());
    if (!at)
        return window.start;
    return std::clamp(at->addSecs(seconds % 60), window.start, window.end);
}

TimelineInterval interval(double anchorY, double currentY, const QDateTime& day,
                          const UpcomingTimelineScale& scale, const TaskCalendar& calendar)
{
    return TodayTimelineDraftLogic::interval(date(scale.civilHour(anchorY), day, calendar),
                                             date(scale.civilHour(currentY), day, calendar),
                                             dayWindow(day, calendar), anchorY <= currentY);
}

TimelineInterval defaultInterval(const QDateTime& day, const TaskCalendar& calendar)
{
    const TimelineInterval window = dayWindow(day, calendar);
    const QDateTime reference = date(9, day, calendar);
    const qint64 grid = TodayTimelineDraftLogic::gridSeconds;
    const qint64 length = window.start.secsTo(window.end);
    const qint64 offset = window.start.secsTo(reference);
    // Rounds up to the grid: with steps of 900 seconds, 32,400 stays and 32,401 becomes 33,300.
    qint64 start = (offset + grid - 1) / grid * grid;
    // Never longer than the day, which keeps the upper bound of the clamp below from falling under
    // 0.
    const qint64 duration = std::min(defaultSeconds, length);
    start = std::clamp<qint64>(start, 0, length - duration);
    return {window.start.addSecs(start), window.start.addSecs(start + duration)};
}

} // namespace UpcomingTimelineDraftLogic
