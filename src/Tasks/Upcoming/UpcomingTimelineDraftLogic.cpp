#include "Tasks/Upcoming/UpcomingTimelineDraftLogic.h"

#include "Model/DateRanges/RollingCalendarLogic.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Timeline/TodayTimelineDraftLogic.h"

#include <algorithm>
#include <cmath>

namespace {

// The instant a wall-clock time of the day stands for in `zone`: the first of an hour the clock
// repeats, and for an hour it skips, the first instant after the gap. Each offset the zone takes
// near the day is tried; one that maps back to itself is a reading of the time.
QDateTime wallClockInstant(const QDate& date, const QTime& time, const TimelineInterval& window,
                           const QTimeZone& zone)
{
    const QDateTime wall(date, time, Qt::UTC);
    const QDateTime from = window.start.addDays(-1);
    QList<int> offsets{zone.offsetFromUtc(from)};
    QList<QDateTime> transitions;
    if (zone.hasTransitions())
        for (const QTimeZone::OffsetData& transition : zone.transitions(from, window.end)) {
            offsets.append(transition.offsetFromUtc);
            transitions.append(transition.atUtc);
        }
    std::optional<QDateTime> first;
    for (const int offset : offsets) {
        const QDateTime instant = wall.addSecs(-offset);
        if (zone.offsetFromUtc(instant) == offset && (!first || instant < *first))
            first = instant;
    }
    if (first)
        return first->toTimeZone(zone);
    for (const QDateTime& transition : transitions)
        if (transition.addSecs(zone.offsetFromUtc(transition)) > wall)
            return transition.toTimeZone(zone);
    return window.end;
}

} // namespace

namespace UpcomingTimelineDraftLogic {

TimelineInterval dayWindow(const QDateTime& day, const TaskCalendar& calendar)
{
    const QDateTime start = RollingCalendarLogic::startOfDay(day, calendar);
    QDateTime end = RollingCalendarLogic::addingDays(start, 1, calendar);
    if (!end.isValid() || end <= start)
        end = start.addSecs(86400);
    return {start, end};
}

QDateTime date(double hour, const QDateTime& day, const TaskCalendar& calendar)
{
    const TimelineInterval window = dayWindow(day, calendar);
    if (hour >= 24)
        return window.end;
    const qint64 seconds = qint64(std::llround(std::max(hour, 0.0) * 3600));
    if (seconds >= 86400)
        return window.end;
    const QTime time(int(seconds / 3600), int(seconds % 3600 / 60), int(seconds % 60));
    const QDateTime at = wallClockInstant(window.start.toTimeZone(calendar.timeZone()).date(), time,
                                          window, calendar.timeZone());
    return std::clamp(at, window.start, window.end);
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
    qint64 start = (offset + grid - 1) / grid * grid;
    const qint64 duration = std::min(defaultSeconds, length);
    start = std::clamp<qint64>(start, 0, length - duration);
    return {window.start.addSecs(start), window.start.addSecs(start + duration)};
}

} // namespace UpcomingTimelineDraftLogic
