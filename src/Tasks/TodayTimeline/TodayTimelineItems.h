// What the Today timeline draws, derived afresh from its inputs on every read: the day's
// markers (routine occurrences, calendar events, planned imported tasks) clipped to today and
// filtered by engagement kind, the agenda, the busy intervals, the window (midnight to
// midnight) and the scale, whose occupied span follows the cards at 84 points an hour.
#pragma once

#include "Model/Routines/Routine.h"
#include "Model/Routines/RoutineResponseArchive.h"
#include "Timeline/TimelineEngagementFilter.h"
#include "Timeline/TodayAgendaLane.h"
#include "Timeline/TodayTimelineScale.h"

class IssueTask;
class TaskCalendar;

struct TodayTimelineInputs {
    QList<Routine> routines;
    RoutineResponseArchive routineResponses;
    // The calendar events of the day as last loaded.
    QList<TimelineMarker> integrationMarkers;
    // Imported tasks planned for today.
    QList<TimelineMarker> externalTaskMarkers;
    QSet<TimelineEngagementKind> visibleEngagementKinds;

    bool operator==(const TodayTimelineInputs&) const = default;
};

namespace TodayTimelineItems {

inline constexpr double pointsPerHour = 84;
inline constexpr qint64 defaultTaskSeconds = 1800;

QList<TimelineMarker> timelineItems(const TodayTimelineInputs& inputs, const QDateTime& now,
                                    const TaskCalendar& calendar);
// The task's card, as long as its planned duration or else its effective estimate.
TodayAgendaTask agendaTask(const IssueTask& task);
TimelineInterval window(const QDateTime& now, const TaskCalendar& calendar);
double agendaHeight(const TodayAgendaEntry& entry);
// The span an entry takes on the scale (TodayTimelineScale::cardHours): none for a work
// boundary or an entry without a time.
std::optional<TimelineInterval> scaleInterval(const TodayAgendaEntry& entry);

} // namespace TodayTimelineItems
