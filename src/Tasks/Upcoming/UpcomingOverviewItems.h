// The planner's records as the overview sees them: a task with its start (noon for a day
// without time) and known load, a routine occurrence with its declared length, a meeting with
// its busy time. Declined meetings and events without a start give no item.
#pragma once

#include "Tasks/Upcoming/UpcomingOverview.h"
#include "Timeline/CalendarEventSummary.h"
#include "Timeline/TimelineMarker.h"

class IssueTask;
class TaskCalendar;

namespace UpcomingOverviewItems {

UpcomingOverviewItem taskItem(const IssueTask& task, const TaskCalendar& calendar);
UpcomingOverviewItem routineItem(const TimelineMarker& marker);
std::optional<UpcomingOverviewItem> meetingItem(const CalendarEventSummary& event);

} // namespace UpcomingOverviewItems
