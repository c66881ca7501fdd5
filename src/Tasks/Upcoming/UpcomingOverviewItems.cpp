/*
 * Converts a task, a routine marker or a calendar event into the neutral overview item, prefixing
 * the id by kind so that records from different sources cannot share one. What matters downstream
 * is whether an item gets an end: with a later end it becomes a timed block, without one it counts
 * as a point on its start day.
 */
#include "Tasks/Upcoming/UpcomingOverviewItems.h"

#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskSchedule.h"
#include "Tasks/Planning/TaskDurations.h"

namespace UpcomingOverviewItems {

UpcomingOverviewItem taskItem(const IssueTask& task, const TaskCalendar& calendar)
{
    UpcomingOverviewItem item;
    item.id = QStringLiteral("task:") + task.stableID();
    item.title = task.title();
    item.kind = UpcomingOverviewItemKind::task;
    const qint64 planned = task.plannedDurationSeconds();
    const qint64 estimate = TaskDurations::effectiveEstimateSeconds(task);
    const TaskSchedule schedule = task.taskSchedule();
    // A day without time gets a start but no end, so it never fills an interval, though its load
    // still counts.
    if (const auto day = schedule.day()) {
        item.startsAt = day->date(calendar.timeZone());
    } else if (const auto start = schedule.start()) {
        item.startsAt = start;
        if (planned > 0)
            item.endsAt = start->addSecs(planned);
        else if (estimate >= 1)
            item.endsAt = start->addSecs(estimate);
    }
    // The planned duration wins over the estimate. With no plan and an estimate of 1800, a task at
    // 14:00 ends at 14:30 and carries a load of 1800.
    item.loadSeconds = std::max<qint64>(planned > 0 ? planned : estimate, 0);
    return item;
}

UpcomingOverviewItem routineItem(const TimelineMarker& marker)
{
    UpcomingOverviewItem item;
    item.id = QStringLiteral("routine:") + marker.id;
    item.title = marker.label;
    item.kind = UpcomingOverviewItemKind::routine;
    item.startsAt = marker.date;
    if (marker.hasDeclaredDuration) {
        item.endsAt = marker.endDate;
        item.loadSeconds = std::max<qint64>(marker.date.secsTo(marker.endDate), 0);
    }
    return item;
}

std::optional<UpcomingOverviewItem> meetingItem(const CalendarEventSummary& event)
{
    if (event.participationStatus == CalendarParticipationStatus::declined || !event.start)
        return std::nullopt;
    UpcomingOverviewItem item;
    item.id = QStringLiteral("event:") + event.id;
    item.title = event.title.trimmed();
    if (item.title.isEmpty())
        item.title = QStringLiteral("(sem título)");
    item.kind = UpcomingOverviewItemKind::meeting;
    item.startsAt = event.start;
    // An all-day event keeps its start alone, so it counts as a meeting without occupying the
    // whole day or adding load.
    if (!event.isAllDay) {
        item.endsAt = event.end;
        if (event.end && *event.end > *event.start)
            item.loadSeconds = event.start->secsTo(*event.end);
    }
    return item;
}

} // namespace UpcomingOverviewItems
