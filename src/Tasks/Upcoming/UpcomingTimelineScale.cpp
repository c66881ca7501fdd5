/*
 * Maps wall-clock hours to vertical positions and back, and places a day's entries as cards on
 * that scale. `make` scans the entries over the shown days for the earliest and latest hour, `y`
 * and `height` stretch the span between them, and `civilHour` inverts `y` numerically. The scan
 * and the placements read hours through the same per-day helper, so the cards and the stretched
 * span agree.
 */
#include "Tasks/Upcoming/UpcomingTimelineScale.h"

#include "Model/DateRanges/RollingCalendarLogic.h"
#include "Model/Tasks/TaskCalendar.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 msecsPerDay = 86'400'000;

// A day's start and the next day's start (86,400 seconds later when there is none), with their
// instants, so that many dates are placed on one day without converting the day again. On a day
// the zone's offset does not change, a date's wall-clock time is counted from the day's start.
struct ScaleDay {
    QDateTime start;
    QDateTime end;
    qint64 startMs = 0;
    qint64 endMs = 0;
    // The wall-clock time of `start`; none where the offset changes within the day.
    std::optional<qint64> startClockMs;

    ScaleDay(const QDateTime& day, const TaskCalendar& calendar)
        : start(RollingCalendarLogic::startOfDay(day, calendar)),
          end(RollingCalendarLogic::startOfNextDay(start, calendar))
    {
        if (!end.isValid())
            end = start.addSecs(86400);
        startMs = start.toMSecsSinceEpoch();
        endMs = end.toMSecsSinceEpoch();
        const QTimeZone zone = calendar.timeZone();
        const QDateTime next =
            zone.hasTransitions() ? zone.nextTransition(start).atUtc : QDateTime();
        // With no transition before the day's end, one offset holds throughout, and a subtraction
        // gives the clock time. Otherwise the field stays empty and `hour` converts each date
        // through the zone.
        if (!next.isValid() || next.toMSecsSinceEpoch() >= endMs)
            startClockMs = start.toTimeZone(zone).time().msecsSinceStartOfDay();
    }

    double hour(const QDateTime& date, const QTimeZone& zone) const
    {
        const qint64 ms = date.toMSecsSinceEpoch();
        if (ms <= startMs)
            return 0;
        // Midnight at the end of the day would read as 0 on a clock, but the column needs 24
        // there.
        if (ms >= endMs)
            return 24;
        // On a day that starts at 00:00, a date 34,200,000 ms later gives hour 9.5 without a zone
        // conversion. The -1, like a sum past the day's last millisecond, selects the conversion
        // instead.
        const qint64 clockMs = startClockMs ? *startClockMs + ms - startMs : -1;
        const QTime time = clockMs >= 0 && clockMs < msecsPerDay
                               ? QTime::fromMSecsSinceStartOfDay(int(clockMs))
                               : date.toTimeZone(zone).time();
        return time.hour() + time.minute() / 60.0 + time.second() / 3600.0 +
               time.msec() / 3600000.0;
    }
};

} // namespace

UpcomingTimelineScale UpcomingTimelineScale::make(const QList<UpcomingCalendarItem>& items,
                                                  const QList<QDateTime>& days,
                                                  const TaskCalendar& calendar)
{
    std::vector<ScaleDay> windows;
    windows.reserve(days.size());
    for (const QDateTime& day : days)
        windows.emplace_back(day, calendar);
    // In order, so that each entry meets only the days it overlaps.
    std::stable_sort(windows.begin(), windows.end(),
                     [](const ScaleDay& a, const ScaleDay& b) { return a.startMs < b.startMs; });
    const QTimeZone zone = calendar.timeZone();
    std::optional<double> lowest;
    std::optional<double> highest;
    for (const UpcomingCalendarItem& item : items) {
        if (item.isAllDay)
            continue;
        const qint64 startMs = item.start.toMSecsSinceEpoch();
        const qint64 endMs = item.end.toMSecsSinceEpoch();
        // Finds the first day that ends after the entry starts. An entry from 23:00 to 01:00 meets
        // both days, while one that starts exactly at a day's end skips that day.
        auto window =
            std::upper_bound(windows.begin(), windows.end(), startMs,
                             [](qint64 ms, const ScaleDay& day) { return ms < day.endMs; });
        for (; window != windows.end() && window->startMs < endMs; ++window) {
            const double from = window->hour(std::max(item.start, window->start), zone);
            // Where the clock is set back, an entry can end at an earlier reading than it began,
            // such as 01:45 to 01:15, so the end is held at the start.
            const double to = std::max(from, window->hour(std::min(item.end, window->end), zone));
            lowest = std::min(lowest.value_or(from), from);
            highest = std::max(highest.value_or(to), to);
        }
    }
    UpcomingTimelineScale scale;
    // Rounded outwards to whole hours: 9.25 to 10.5 becomes 9 to 11. With no timed entry the span
    // stays unset and the column is 24 × 22 = 528 high.
    if (lowest)
        scale.occupiedHours = {std::max(0.0, std::floor(*lowest)),
                               std::min(24.0, std::ceil(*highest))};
    return scale;
}

double UpcomingTimelineScale::y(double hour) const
{
    const double h = std::clamp(hour, 0.0, 24.0);
    double extra = 0;
    // Counts the occupied hours above `h`. With a span of 9 to 11, hour 10 lies at 22 × 10 + 62 ×
    // 1 = 282.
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
    // Clamping cannot order a NaN, so it is read as the top of the column.
    const double target = std::isnan(position) ? 0 : std::clamp(position, 0.0, height());
    double low = 0;
    double high = 24;
    for (int step = 0; step < 48; ++step) {
        // `y` rises strictly with the hour, so one hour fits each position: with a span of 9 to
        // 11, 282 leads back to 10.
        const double mid = (low + high) / 2;
        (y(mid) < target ? low : high) = mid;
    }
    return (low + high) / 2;
}

namespace UpcomingTimelineLayout {

double civilHour(const QDateTime& date, const QDateTime& day, const TaskCalendar& calendar)
{
    // Converts the day for this one date; a loop over many dates should keep one `ScaleDay`, as
    // `placements` does.
    return ScaleDay(day, calendar).hour(date, calendar.timeZone());
}

QList<TodayAgendaLanePlacement> placements(const QList<UpcomingCalendarItem>& items,
                                           const QDateTime& day, const UpcomingTimelineScale& scale,
                                           const TaskCalendar& calendar)
{
    const ScaleDay window(day, calendar);
    const QTimeZone zone = calendar.timeZone();
    QList<TodayAgendaLaneMeasurement> measurements;
    measurements.reserve(items.size());
    for (const UpcomingCalendarItem& item : items) {
        // An entry that runs past the day is cut at its edges, since `hour` gives 0 or 24 there.
        const double top = scale.y(window.hour(item.start, zone));
        const double bottom = scale.y(window.hour(item.end, zone));
        measurements.append(
            {item.id, top, std::max(bottom - top, minimumCardHeight), item.createdAt});
    }
    return TodayAgendaLaneLayoutLogic::placements(measurements);
}

} // namespace UpcomingTimelineLayout
