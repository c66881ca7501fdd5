// One page of Graph's calendar view turned into provider-neutral events: each event's identity,
// its interval by Graph's date rules and the user's answer to it. The whole page is refused
// when it is not the expected document or an event has no usable id or interval; an event whose
// end equals its start is left out and counted instead.
#pragma once

#include "Integrations/Microsoft/MicrosoftError.h"
#include "Timeline/CalendarEventSummary.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
}

struct MicrosoftGraphEventPage {
    QList<CalendarEventSummary> events; // in page order
    int skippedEventCount = 0;
    // The page's "@odata.nextLink", as sent.
    std::optional<QString> nextLink;
    // The events the page listed, the skipped ones included.
    qsizetype listedEventCount() const { return events.size() + skippedEventCount; }

    static Platform::Result<MicrosoftGraphEventPage, MicrosoftError>
    decodeEventPage(const QByteArray& body, const QString& calendarName, const QString& accountID,
                    const QString& calendarID);
};
