#include "Tasks/Upcoming/UpcomingTimelineScale.h"

#include "Model/Tasks/TaskCalendar.h"
#include "Tasks/Upcoming/RollingCalendarLogic.h"
#include "Timeline/TodayAgendaLane.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

// The day's start and the next day's start, or 86,400 seconds later.
std::pair<QDateTime, QDateTime> scaleDayWindow(const QDateTime& day, const TaskCalendar& calendar)
{
    const QDateTime start = RollingCalendarLogic::startOfDay(day, calendar);
    QDateTime end = RollingCalendarLogic::addingDays(start, 1, calendar);
    if (!end.isValid())
        end = start.addSecs(86400);
    return {start, end};
}

double scaleWallClockHours(const QDateTime& date, const TaskCalendar& calendar)
{
    const QTime time = date.toTimeZone(calendar.timeZone()).time();
    return time.hour() + time.minute() / 60.0 + time.second() / 3600.0 + time.msec() / 3600000.0;
}

} // namespace

UpcomingTimelineScale UpcomingTimelineScale::make(const QList<UpcomingCalendarItem>& items,
                                                  const QList<QDateTime>& days,
                                                  const TaskCalendar& calendar)
{
    std::optional<double> lowest;
    std::optional<double> highest;
    for (const QDateTime& day : days) {
        const auto [start, end] = scaleDayWindow(day, calendar);
        for (const UpcomingCalendarItem& item : items) {
            if (item.isAllDay || !(item.start < end && item.end > start))
                continue;
            const double from =
                UpcomingTimelineLayout::civilHour(std::max(item.start, start), start, calendar);
            const double to = std::max(
                from, UpcomingTimelineLayout::civilHour(std::min(item.end, end), start, calendar));
            lowest = std::min(lowest.value_or(from), from);
            highest = std::max(highest.value_or(to), to);
        }
    }
    UpcomingTimelineScale scale;
    if (lowest)
        scale.occupiedHours = {std::max(0.0, std::floor(*lowest)),
                               std::min(24.0, std::ceil(*highest))};
    return scale;
}

double UpcomingTimelineScale::y(double hour) const
{
    const double h = std::clamp(hour, 0.0, 24.0);
    double extra = 0;
    if (occupiedHours)
        extra = std::max(0.0, std::min(h, occupiedHours->second) - occupiedHours->first);
    return hourHeight * h + occupiedExtra * extra;
}

double UpcomingTimelineScale::height() const
{
    double span = 0;
    if (occupiedHours)
        span = std::max(0.0, std::min(occupiedHours->second, 24.0) - occupiedHours->first);
    return hourHeight * 24 + occupiedExtra * span;
}

double UpcomingTimelineScale::civilHour(double position) const
{
    const double target = std::isnan(position) ? 0 : std::clamp(position, 0.0, height());
    double low = 0;
    double high = 24;
    for (int step = 0; step < 48; ++step) {
        const double mid = (low + high) / 2;
        (y(mid) < target ? low : high) = mid;
    }
    return (low + high) / 2;
}

namespace UpcomingTimelineLayout {

double civilHour(const QDateTime& date, const QDateTime& day, const TaskCalendar& calendar)
{
    const auto [start, end] = scaleDayWindow(day, calendar);
    if (date <= start)
        return 0;
    if (date >= end)
        return 24;
    return scaleWallClockHours(date, calendar);
}

QHash<QString, int> overlapRanks(const QList<UpcomingCalendarItem>& items, const QDateTime& day,
                                 const UpcomingTimelineScale& scale, const TaskCalendar& calendar)
{
    QList<TodayAgendaLaneMeasurement> measurements;
    measurements.reserve(items.size());
    for (const UpcomingCalendarItem& item : items) {
        const double top = scale.y(civilHour(item.start, day, calendar));
        const double bottom = scale.y(civilHour(item.end, day, calendar));
        measurements.append(
            {item.id, top, std::max(bottom - top, minimumCardHeight), item.createdAt});
    }
    QHash<QString, int> ranks;
    for (const TodayAgendaLanePlacement& placement :
         TodayAgendaLaneLayoutLogic::placements(measurements))
        if (!ranks.contains(placement.id))
            ranks.insert(placement.id, placement.rank);
    return ranks;
}

} // namespace UpcomingTimelineLayout
