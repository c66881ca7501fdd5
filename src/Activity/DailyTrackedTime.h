// How much time was tracked automatically on the day that holds a moment, in whole seconds.
// Only the tracker's segments count (the manual timer's are left out), time outside the day
// or after the moment is cut off, overlaps count once, and a closed segment never counts for
// more than its recorded duration. An open segment counts up to the moment.
#pragma once

#include "Activity/DailyTrackedInterval.h"
#include "Model/Tasks/TaskCalendar.h"

#include <QDateTime>
#include <QList>
#include <optional>
#include <vector>

class ActivitySegment;

namespace DailyTrackedTime {

// What the count reads of a segment that can count, as plain values a worker can work out.
struct Span {
    qint64 startMs = 0;
    std::optional<qint64> endMs; // none while the segment is open
    qint64 durationMilliseconds = 0;
    bool operator==(const Span&) const = default;
};

// None for a segment that never counts: the manual timer's, or one that names no time.
std::optional<Span> countedSpan(const ActivitySegment& segment);

qint64 seconds(const QList<ActivitySegment*>& segments, const TaskCalendar& calendar,
               const QDateTime& now);
qint64 seconds(const QList<DailyTrackedInterval>& intervals, const TaskCalendar& calendar,
               const QDateTime& now);
// The same on `day`, already worked out, which must hold `now`: a caller that asks every second
// converts no time zone.
qint64 seconds(const QList<ActivitySegment*>& segments, const TaskCalendar::Day& day,
               const QDateTime& now);
// The same over spans made by `countedSpan`.
qint64 seconds(const std::vector<Span>& spans, const TaskCalendar::Day& day, const QDateTime& now);

} // namespace DailyTrackedTime
