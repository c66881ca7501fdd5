// The block a drag on a planner day column stands for: both positions read back as wall-clock
// times of the day through the shared scale, then snapped to 15 minutes as on the Today
// timeline. A block opened without a drag starts at 09:00 and lasts half an hour.
#pragma once

#include "Tasks/Upcoming/UpcomingTimelineScale.h"
#include "Timeline/TimelineInterval.h"

class TaskCalendar;

namespace UpcomingTimelineDraftLogic {

inline constexpr qint64 defaultSeconds = 1800;

// The start of the day and the start of the next day (86,400 seconds later when there is none).
TimelineInterval dayWindow(const QDateTime& day, const TaskCalendar& calendar);
// The instant of the wall-clock hour `hour` on `day`, kept inside the day: on a day whose clock
// skips an hour, a time in the gap is the first instant after it; of a repeated hour, the first.
QDateTime date(double hour, const QDateTime& day, const TaskCalendar& calendar);
TimelineInterval interval(double anchorY, double currentY, const QDateTime& day,
                          const UpcomingTimelineScale& scale, const TaskCalendar& calendar);
// 09:00–09:30 of the day, or as much of it as the day holds.
TimelineInterval defaultInterval(const QDateTime& day, const TaskCalendar& calendar);

} // namespace UpcomingTimelineDraftLogic
