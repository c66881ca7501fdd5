// How much time was tracked automatically on the day that holds a moment, in whole seconds.
// Only the tracker's segments count (the manual timer's are left out), time outside the day
// or after the moment is cut off, overlaps count once, and a closed segment never counts for
// more than its recorded duration. An open segment counts up to the moment.
#pragma once

#include "Activity/DailyTrackedInterval.h"
#include "Model/Tasks/TaskCalendar.h"

#include <QDateTime>
#include <QList>

class ActivitySegment;

namespace DailyTrackedTime {

qint64 seconds(const QList<ActivitySegment*>& segments, const TaskCalendar& calendar,
               const QDateTime& now);
qint64 seconds(const QList<DailyTrackedInterval>& intervals, const TaskCalendar& calendar,
               const QDateTime& now);
// The same on `day`, already worked out, which must hold `now`: a caller that asks every second
// converts no time zone.
qint64 seconds(const QList<ActivitySegment*>& segments, const TaskCalendar::Day& day,
               const QDateTime& now);

} // namespace DailyTrackedTime
