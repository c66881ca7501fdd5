// What a read of one account's Google calendars gave: the events, and how complete they are.
#pragma once

#include "Timeline/CalendarEventSummary.h"

#include <QList>

struct GoogleCalendarEventFetch {
    QList<CalendarEventSummary> events; // by start, in read order among equal starts
    int selectedCalendarCount = 0;
    int failedCalendarCount = 0;    // their events are left out
    int truncatedCalendarCount = 0; // read only in part
    bool calendarListWasTruncated = false;
    int skippedEventCount = 0; // events that end as they start, left out of their calendars

    bool operator==(const GoogleCalendarEventFetch&) const = default;
};
