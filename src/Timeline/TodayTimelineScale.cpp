/*
 * Maps dates to vertical positions on a day ruler and back, giving hours that hold cards more
 * height than empty ones. A scale reduces its cards to one occupied span in hours, and yAtSeconds
 * is the single formula behind both y and its inverse date. The free functions place the hour
 * ticks, the opening scroll offset, and cards when no scale exists.
 */
#include "Timeline/TodayTimelineScale.h"

#include "Model/Tasks/TaskCalendar.h"

#include <algorithm>
#include <cmath>

namespace {

// Dividing by 1000.0 keeps the milliseconds as a fraction.
double epochSeconds(const QDateTime& date)
{
    return date.toMSecsSinceEpoch() / 1000.0;
}

QDateTime clampedInto(const QDateTime& date, const TimelineInterval& window)
{
    return std::min(std::max(date, window.start), window.end);
}

} // namespace

// Cards outside the window give no span and are skipped, so they do not stretch the occupied
// hours.
TodayTimelineScale::TodayTimelineScale(const TimelineInterval& window,
                                       const QList<TimelineInterval>& cardIntervals)
    : m_window(window)
{
    QList<std::pair<double, double>> hours;
    for (const TimelineInterval& card : cardIntervals)
        if (const auto span = cardHours(window, card))
            hours.append(*span);
    m_occupied = occupiedOf(window, hours);
}

std::optional<std::pair<double, double>>
TodayTimelineScale::cardHours(const TimelineInterval& window, const TimelineInterval& card)
{
    const QDateTime start = std::max(card.start, window.start);
    const QDateTime end = std::min(card.end, window.end);
    if (!(end > start))
        return std::nullopt;
    return std::pair{window.start.msecsTo(start) / 3600000.0,
                     window.start.msecsTo(end) / 3600000.0};
}

// Builds a scale without cards, then fills in the span through the same occupiedOf as the
// constructor, so equal hours give equal scales.
TodayTimelineScale TodayTimelineScale::fromCardHours(const TimelineInterval& window,
                                                     const QList<std::pair<double, double>>& hours)
{
    TodayTimelineScale scale(window, QList<TimelineInterval>{});
    scale.m_occupied = occupiedOf(window, hours);
    return scale;
}

// Covers everything from the first card to the last, gaps included: cards at 9.5 to 10.25 and 13
// to 14.5 hours give 9 to 15. Rounding outwards may not leave the window, hence the limits 0 and
// total.
std::optional<std::pair<double, double>>
TodayTimelineScale::occupiedOf(const TimelineInterval& window,
                               const QList<std::pair<double, double>>& hours)
{
    if (hours.isEmpty())
        return std::nullopt;
    double low = hours.front().first;
    double high = hours.front().second;
    for (const auto& [start, end] : hours) {
        low = std::min(low, start);
        high = std::max(high, end);
    }
    const double total = window.seconds() / 3600.0;
    return std::pair{std::max(std::floor(low), 0.0), std::min(std::ceil(high), total)};
}

// The extra height grows inside the occupied span and stays constant after it. With hours 9 to 11
// occupied, hour 10 lies at 12 + 220 + 62 = 294 and hour 12 at 12 + 264 + 124 = 400. The position
// does not decrease as time advances, which the bisection in date relies on.
double TodayTimelineScale::yAtSeconds(double secondsSinceEpoch) const
{
    const double lower = epochSeconds(m_window.start);
    const double clamped = std::min(std::max(secondsSinceEpoch, lower), epochSeconds(m_window.end));
    const double h = (clamped - lower) / 3600.0;
    double extra = 0;
    if (m_occupied) {
        const double k = std::min(h, m_occupied->second) - m_occupied->first;
        extra = k >= 0 ? occupiedExtra * k : 0;
    }
    return topInset + hourHeight * h + extra;
}

double TodayTimelineScale::y(const QDateTime& date) const
{
    return yAtSeconds(epochSeconds(date));
}

// A position outside the ruler is first pulled to the nearest end. Each step halves the range, so
// 48 steps bring a 24-hour window far below the millisecond to which the result is rounded.
QDateTime TodayTimelineScale::date(double y) const
{
    double lo = epochSeconds(m_window.start);
    double hi = epochSeconds(m_window.end);
    const double target = std::min(std::max(y, yAtSeconds(lo)), yAtSeconds(hi));
    for (int step = 0; step < bisectionSteps; ++step) {
        const double mid = (lo + hi) * 0.5;
        if (yAtSeconds(mid) < target)
            lo = mid;
        else
            hi = mid;
    }
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround((lo + hi) * 0.5 * 1000.0)),
                                          m_window.start.timeZone());
}

namespace TodayRulerLayout {

// Steps by 3600 elapsed seconds and includes the window's end when a step lands on it: a 24-hour
// day gives 25 ticks, a 23-hour one 24. A window starting at 9:30 has its ticks on the half hours.
QList<QDateTime> hourTicks(const TimelineInterval& window, const TaskCalendar& calendar)
{
    QList<QDateTime> ticks;
    QDateTime tick = window.start.toTimeZone(calendar.timeZone());
    while (tick <= window.end) {
        ticks.append(tick);
        const QDateTime next = tick.addSecs(3600);
        if (!next.isValid())
            break;
        tick = next;
    }
    return ticks;
}

// With the current time at 1000, a view of 600 and content of 2000, the offset is 1000 - 200 =
// 800. Content shorter than the view gives 0.
double openingScrollY(double nowY, double viewportHeight, double contentHeight)
{
    const double furthest = std::max(contentHeight - viewportHeight, 0.0);
    return std::clamp(nowY - viewportHeight / 3, 0.0, furthest);
}

} // namespace TodayRulerLayout

namespace TodayTimelineCardLayout {

// Without a scale, 2.5 hours after the window's start lies at 12 + 84 * 2.5 = 222. The date is
// clamped first, as the scale does for itself.
double yPosition(const QDateTime& date, const TimelineInterval& window,
                 const std::optional<TodayTimelineScale>& scale)
{
    if (scale)
        return scale->y(date);
    const QDateTime clamped = clampedInto(date, window);
    return TodayTimelineScale::topInset +
           TodayTimelineScale::unscaledHourHeight * (window.start.msecsTo(clamped) / 3600000.0);
}

} // namespace TodayTimelineCardLayout
