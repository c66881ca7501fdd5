#include "FuzzEntries.h"

#include "Calendar/Google/GoogleCalendarEventConversion.h"
#include "Calendar/Google/GoogleCalendarWire.h"

#include <variant>

// Every event of a page that converts has a non-blank id and ends after it starts, both ends
// timed or both whole days, as the calendar screens take it.
bool Fuzz::googleCalendar(const QByteArray& input)
{
    (void)GoogleCalendarWire::calendarListPage(input);
    (void)GoogleCalendarWire::eventID(input);
    const auto page = GoogleCalendarWire::eventPage(input);
    if (!page)
        return true;
    for (const GoogleCalendarWire::Event& event : page->items) {
        const auto converted = GoogleCalendarEventConversion::summary(
            event, QStringLiteral("ana@example.com"), QStringLiteral("primary"),
            QStringLiteral("Agenda"));
        const auto* summary = std::get_if<CalendarEventSummary>(&converted);
        if (!summary)
            continue;
        if (summary->id.trimmed().isEmpty() || summary->sourceID.trimmed().isEmpty() ||
            !summary->start || !summary->end || !summary->start->isValid() ||
            !summary->end->isValid() || *summary->end <= *summary->start)
            return false;
    }
    return true;
}
