// The daily tracked totals that usage sharing sends: which segments of one forum profile count
// and where they are cut, and their seconds per UTC day with overlaps counted once. Days are
// the UTC calendar's, so no time zone or daylight-saving change ever moves a boundary; a day's
// key is its "yyyy-MM-dd" text, which sorts in date order.
#pragma once

#include "Activity/ProfileUsageInterval.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

class ActivitySegment;

namespace ProfileUsageMetrics {

// How far before the lower bound segments are fetched: an earlier one is never considered,
// even when it reaches past the bound.
inline constexpr qint64 fetchLeadSeconds = 172'800;

// The counted intervals of `profileID` among `segments`, in their order: the tracker's active
// segments of that profile with a recorded duration, each ending at its end, its start plus
// its duration or `now`, whichever comes first, and starting no earlier than `lowerBound`.
QList<ProfileUsageInterval> intervals(const QList<ActivitySegment*>& segments,
                                      const QUuid& profileID, const QDateTime& lowerBound,
                                      const QDateTime& now);

// Seconds per day key (0 to 86,400, truncated), for the days any interval touches.
QMap<QString, qint64> dailyTrackedSeconds(const QList<ProfileUsageInterval>& intervals);

// The key of the UTC day holding `instant`.
QString utcDay(const QDateTime& instant);

} // namespace ProfileUsageMetrics
