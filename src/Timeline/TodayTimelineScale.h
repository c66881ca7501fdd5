// The day ruler's vertical mapping: 12 points of inset, 22 points for every hour of the window
// and 62 more for each hour of the occupied span (the whole hours from the earliest card to
// the latest), so an occupied hour is 84 points tall. Clamps every date into the window.
#pragma once

#include "Timeline/TimelineInterval.h"

#include <QList>
#include <optional>
#include <utility>

class TaskCalendar;

class TodayTimelineScale {
public:
    static constexpr double topInset = 12;
    static constexpr double hourHeight = 22;
    static constexpr double occupiedExtra = 62;
    static constexpr double unscaledHourHeight = 84;
    static constexpr int bisectionSteps = 48;

    TodayTimelineScale(const TimelineInterval& window,
                       const QList<TimelineInterval>& cardIntervals);
    // A card's span in hours from the window's start, cut to the window; none outside it.
    static std::optional<std::pair<double, double>> cardHours(const TimelineInterval& window,
                                                              const TimelineInterval& card);
    // The scale of cards whose `cardHours` are given: what the constructor gives for them.
    static TodayTimelineScale fromCardHours(const TimelineInterval& window,
                                            const QList<std::pair<double, double>>& hours);

    const TimelineInterval& window() const { return m_window; }
    // Hours from the window's start; absent when no card overlaps the window.
    const std::optional<std::pair<double, double>>& occupiedHours() const { return m_occupied; }

    double y(const QDateTime& date) const;
    // The inverse of y within the window, by bisection.
    QDateTime date(double y) const;

    bool operator==(const TodayTimelineScale&) const = default;

private:
    static std::optional<std::pair<double, double>>
    occupiedOf(const TimelineInterval& window, const QList<std::pair<double, double>>& hours);
    double yAtSeconds(double secondsSinceEpoch) const;

    TimelineInterval m_window;
    std::optional<std::pair<double, double>> m_occupied;
};

namespace TodayRulerLayout {
// The window's start, then one calendar hour after another up to its end.
QList<QDateTime> hourTicks(const TimelineInterval& window, const TaskCalendar& calendar);
// Where the ruler opens: the current time's line a third of the way down the view, so the
// next hours show below it; never above the top nor past the end of the content.
double openingScrollY(double nowY, double viewportHeight, double contentHeight);
} // namespace TodayRulerLayout

namespace TodayTimelineCardLayout {
// The scale's position, or every hour at full height without one.
double yPosition(const QDateTime& date, const TimelineInterval& window,
                 const std::optional<TodayTimelineScale>& scale);
} // namespace TodayTimelineCardLayout
