// Every connected Google and Microsoft calendar in one list, with counts that tell a complete
// result from one that is missing accounts or calendars.
#pragma once

#include "Timeline/CalendarEventSummary.h"

#include <QList>

struct ExternalCalendarFeedSnapshot {
    QList<ExternalCalendarEvent> events; // Google accounts first, each account in its own order
    int configuredSourceCount = 0;       // accounts read
    int failedSourceCount = 0;           // accounts whose events are missing
    int failedCalendarCount = 0;         // the Google reads' failed calendars
    int truncatedCalendarCount = 0;      // the Google reads' calendars read in part
    int truncatedSourceCount = 0;        // Google accounts whose calendar list was cut short

    // A read abandoned (a reset or a cancellation): no events, one failed source.
    static ExternalCalendarFeedSnapshot interrupted()
    {
        ExternalCalendarFeedSnapshot snapshot;
        snapshot.failedSourceCount = 1;
        return snapshot;
    }

    // The same without the events the user declined; the counts stay.
    ExternalCalendarFeedSnapshot excludingDeclinedEvents() const;

    bool operator==(const ExternalCalendarFeedSnapshot&) const = default;
};
