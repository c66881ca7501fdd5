#include "FuzzEntries.h"

#include "Calendar/Microsoft/MicrosoftGraphEventPage.h"
#include "Platform/Core/Result.h"

// A page of Graph's calendar view that reads gives events with an id that end after they start,
// each of the calendar it was asked for.
bool Fuzz::microsoftCalendar(const QByteArray& input)
{
    const auto page = MicrosoftGraphEventPage::decodeEventPage(input, QStringLiteral("Calendário"),
                                                               QStringLiteral("ana@example.com"),
                                                               QStringLiteral("calendario-1"));
    if (!page)
        return true;
    if (page.value().skippedEventCount < 0)
        return false;
    for (const CalendarEventSummary& event : page.value().events) {
        if (event.id.isEmpty() || event.sourceID.trimmed().isEmpty() || !event.start ||
            !event.end || !event.start->isValid() || !event.end->isValid() ||
            *event.end <= *event.start || event.sourceCalendarID != QLatin1String("calendario-1"))
            return false;
    }
    return true;
}
