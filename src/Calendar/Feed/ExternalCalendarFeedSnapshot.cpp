/*
 * Drops the declined events from a copy, so the snapshot it is called on keeps its full list.
 */
#include "Calendar/Feed/ExternalCalendarFeedSnapshot.h"

ExternalCalendarFeedSnapshot ExternalCalendarFeedSnapshot::excludingDeclinedEvents() const
{
    ExternalCalendarFeedSnapshot kept = *this;
    kept.events.removeIf([](const ExternalCalendarEvent& event) {
        return event.summary.participationStatus == CalendarParticipationStatus::declined;
    });
    return kept;
}
