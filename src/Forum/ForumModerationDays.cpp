/*
 * Finds the bounds of the calendar day that holds a moment in a zone.
 */
#include "Forum/ForumModerationDays.h"

namespace ForumModerationDays {

QDateTime startOfDay(const QDateTime& moment, const QTimeZone& zone)
{
    return moment.toTimeZone(zone).date().startOfDay(zone);
}

QDateTime endOfDay(const QDateTime& moment, const QTimeZone& zone)
{
    // Stepping back from the next day's start also fits days of 23 or 25 hours.
    const QDateTime next = moment.toTimeZone(zone).date().addDays(1).startOfDay(zone);
    return next.isValid() ? next.addSecs(-1) : moment;
}

} // namespace ForumModerationDays
