/*
 * Turns the day's inputs into markers, agenda entries and spans that the lane lays out. Heights
 * and spans share one rate, pointsPerHour, and scaleInterval derives its span from agendaHeight,
 * so a change to a card's height also changes the time it occupies on the scale.
 */
#include "Tasks/TodayTimeline/TodayTimelineItems.h"

#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Tasks/Planning/TaskDurations.h"
#include "Timeline/RoutineSchedule.h"
#include "Timeline/TimelineCardContent.h"
#include "Timeline/TodayTimelineMarkerLogic.h"

#include <algorithm>

namespace TodayTimelineItems {

QList<TimelineMarker> timelineItems(const TodayTimelineInputs& inputs, const QDateTime& now,
                                    const TaskCalendar& calendar)
{
    QList<TimelineMarker> markers =
        RoutineSchedule::timelineItems(now, inputs.routines, calendar, inputs.routineResponses);
    markers += inputs.integrationMarkers;
    markers += inputs.externalTaskMarkers;
    QList<TimelineMarker> clipped = TodayTimelineMarkerLogic::clippedToDay(markers, now, calendar);
    // Work boundaries stay whatever kinds are visible; the filter applies to the other markers
    // only.
    clipped.removeIf([&](const TimelineMarker& marker) {
        return !marker.isWorkBoundary() &&
               !TimelineEngagementFilter::shows(inputs.visibleEngagementKinds,
                                                TimelineEngagementFilter::kindOf(marker.tone));
    });
    return clipped;
}

TodayAgendaTask agendaTask(const IssueTask& task)
{
    return {task.stableID(), task.scheduledAt(), task.boardOrder(),
            TaskDurations::estimateSeconds(task), task.createdAt()};
}

TimelineInterval window(const QDateTime& now, const TaskCalendar& calendar)
{
    const TaskCalendar::Day day = calendar.dayContaining(now);
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(day.startMs, calendar.timeZone());
    // A day whose end is not after its start gives an empty window at its start, never a reversed
    // one.
    const QDateTime end = day.endMs > day.startMs
                              ? QDateTime::fromMSecsSinceEpoch(day.endMs, calendar.timeZone())
                              : start;
    return {start, end};
}

double agendaHeight(const TodayAgendaEntry& entry)
{
    if (const TimelineMarker* marker = entry.marker()) {
        // A marker that ends before it starts counts as zero length. A 15-minute one gets 0.25 *
        // 84 = 21 points, which a routine raises to its minimum height.
        const double height = std::max(marker->durationSeconds(), 0.0) / 3600.0 * pointsPerHour;
        return marker->isRoutine() ? std::max(height, TimelineCardContent::routineMinimumHeight)
                                   : height;
    }
    // An entry without a marker must hold a task. With no positive estimate it takes 1800 seconds,
    // so 42 points.
    const qint64 seconds =
        entry.task()->estimateSeconds > 0 ? entry.task()->estimateSeconds : defaultTaskSeconds;
    return seconds / 3600.0 * pointsPerHour;
}

std::optional<TimelineInterval> scaleInterval(const TodayAgendaEntry& entry)
{
    if (entry.marker() && entry.marker()->isWorkBoundary())
        return std::nullopt;
    const std::optional<QDateTime> start = entry.start();
    if (!start)
        return std::nullopt;
    // Going back from height to time lets a short routine, raised to its minimum height, occupy as
    // much of the scale as its card does, beyond its own end.
    const double seconds = std::max(agendaHeight(entry) / pointsPerHour * 3600.0, 0.0);
    return TimelineInterval{*start, start->addMSecs(qint64(seconds * 1000.0))};
}

} // namespace TodayTimelineItems
