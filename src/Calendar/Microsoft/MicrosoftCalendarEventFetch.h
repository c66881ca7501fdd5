// What one read of an Outlook calendar gives: its events, sorted by start, and how many events
// it left out because they end where they start (such an event has no time to show, and one of
// them must not hide the whole account).
#pragma once

#include "Timeline/CalendarEventSummary.h"

#include <QList>

struct MicrosoftCalendarEventFetch {
    QList<CalendarEventSummary> events;
    int skippedEventCount = 0;

    bool operator==(const MicrosoftCalendarEventFetch&) const = default;
};
