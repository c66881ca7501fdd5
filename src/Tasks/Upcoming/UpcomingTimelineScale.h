// The vertical scale shared by the planner's timed day columns: every hour is 22 points tall,
// and each hour of the span in which some shown entry is timed 62 points more, so short entries
// stay readable while an empty morning takes little room. Positions follow wall-clock hours.
#pragma once

#include "Tasks/Upcoming/UpcomingCalendarItem.h"
#include "Timeline/TodayAgendaLane.h"

#include <QList>
#include <optional>
#include <utility>

class TaskCalendar;

struct UpcomingTimelineScale {
    static constexpr double hourHeight = 22;
    static constexpr double occupiedExtra = 62;

    // Whole hours within 0...24; none when no timed entry falls on a shown day.
    std::optional<std::pair<double, double>> occupiedHours;

    static UpcomingTimelineScale make(const QList<UpcomingCalendarItem>& items,
                                      const QList<QDateTime>& days, const TaskCalendar& calendar);

    double y(double hour) const;
    double height() const;
    // The hour at `y`, by 48 halvings of 0...24.
    double civilHour(double y) const;

    bool operator==(const UpcomingTimelineScale&) const = default;
};

namespace UpcomingTimelineLayout {

inline constexpr double minimumCardHeight = 18;

// The wall-clock hour of `date` on `day`: 0 at or before its start, 24 at or after its end.
double civilHour(const QDateTime& date, const QDateTime& day, const TaskCalendar& calendar);
// Each timed entry's card on `day`, in the order given: its top and height on the scale (at
// least `minimumCardHeight`), and its column beside the cards it overlaps, as on the Today
// timeline.
QList<TodayAgendaLanePlacement> placements(const QList<UpcomingCalendarItem>& items,
                                           const QDateTime& day, const UpcomingTimelineScale& scale,
                                           const TaskCalendar& calendar);

} // namespace UpcomingTimelineLayout
