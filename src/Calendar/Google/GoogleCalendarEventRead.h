// One read of an account's Google calendars: the calendar list page by page, then every primary
// or selected calendar in list order, one after the other, each page by page within the limits.
// A calendar listed more than once is read once; past maxCalendars the rest are left out and the
// list counts as truncated.
// A calendar that fails (other than by a cancellation) is counted and left out; a cancellation
// or a failed list fails the read.
#pragma once

#include "Calendar/Google/CalendarClient.h"

namespace GoogleCalendarEventRead {

struct Limits {
    int pageSize = 250;
    int totalLimitPerCalendar = 1000;
    int maxPagesPerCalendar = 10;
    int maxCalendarListPages = 10;
    int maxCalendars = 100;
};

CalendarClient::Outcome<GoogleCalendarEventFetch> start(const CalendarClient& client,
                                                        const Limits& limits, const QDateTime& from,
                                                        const QDateTime& to,
                                                        const CalendarRequestChecks& checks);

} // namespace GoogleCalendarEventRead
