/*
 * Supplies a marker's end from its start, recognises the work boundaries and orders markers.
 */
#include "Timeline/TimelineMarker.h"

QDateTime TimelineMarker::endFor(const QDateTime& start, const std::optional<QDateTime>& end)
{
    // An end equal to the start is refused too: 09:00 to 09:00 becomes 09:00 to 09:30.
    if (end && *end > start)
        return *end;
    return start.addSecs(defaultDurationSeconds);
}

bool TimelineMarker::isWorkBoundary() const
{
    return routineID == QStringLiteral("workStart") || routineID == QStringLiteral("workEnd");
}

bool markerPrecedes(const TimelineMarker& a, const TimelineMarker& b)
{
    if (a.date != b.date)
        return a.date < b.date;
    if (a.endDate != b.endDate)
        return a.endDate < b.endDate;
    return a.id < b.id;
}
