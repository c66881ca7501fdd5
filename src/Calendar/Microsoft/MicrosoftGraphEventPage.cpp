/*
 * Decodes a calendar page in two passes. The first reads the JSON into plain WireEvent values and
 * then asks the decoder once whether what it read had the expected shape; the second turns each
 * WireEvent into a CalendarEventSummary, with its times resolved by instantOf and its answer by
 * participationStatus. An event without a usable id or interval fails the whole page, so a caller
 * never gets a partly decoded one.
 */
#include "Calendar/Microsoft/MicrosoftGraphEventPage.h"

#include "Calendar/Microsoft/MicrosoftGraphDates.h"
#include "Platform/Core/Result.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonParser.h"

#include <vector>

using Platform::failure;
using Platform::JsonDecoder;

namespace {

struct WireDate {
    std::optional<QString> dateTime;
};

// An event of the calendar view as Graph writes it; only the fields the page reads.
struct WireEvent {
    QString id;
    std::optional<QString> subject;
    bool isAllDay = false;
    std::optional<WireDate> start;
    std::optional<WireDate> end;
    std::optional<QString> location;
    std::optional<QString> joinUrl;
    std::optional<QString> webLink;
    bool hasResponseStatus = false;
    std::optional<QString> response;
    std::optional<bool> isCancelled;
};

std::optional<QString> optionalText(const JsonDecoder& object, QStringView key)
{
    if (const auto member = object.optionalMember(key))
        return member->string();
    return std::nullopt;
}

std::optional<WireDate> optionalDate(const JsonDecoder& event, QStringView key)
{
    const auto date = event.optionalMember(key);
    if (!date)
        return std::nullopt;
    optionalText(*date, u"timeZone"); // read for its type only: the times were asked in UTC
    return WireDate{optionalText(*date, u"dateTime")};
}

WireEvent wireEvent(const JsonDecoder& event)
{
    WireEvent wire;
    // Only the id and isAllDay are read as required members; a missing start or end gets through
    // here and is refused later by decodeEventPage.
    wire.id = event.member(u"id").string();
    wire.subject = optionalText(event, u"subject");
    wire.isAllDay = event.member(u"isAllDay").boolean();
    wire.start = optionalDate(event, u"start");
    wire.end = optionalDate(event, u"end");
    if (const auto location = event.optionalMember(u"location"))
        wire.location = optionalText(*location, u"displayName");
    if (const auto meeting = event.optionalMember(u"onlineMeeting"))
        wire.joinUrl = optionalText(*meeting, u"joinUrl");
    wire.webLink = optionalText(event, u"webLink");
    if (const auto status = event.optionalMember(u"responseStatus")) {
        wire.hasResponseStatus = true;
        wire.response = optionalText(*status, u"response");
    }
    if (const auto cancelled = event.optionalMember(u"isCancelled"))
        wire.isCancelled = cancelled->boolean();
    return wire;
}

// A cancelled event stays listed as declined; no answer at all is the user's own event.
CalendarParticipationStatus participationStatus(const WireEvent& event)
{
    // Tested before the answer, so an event the user had accepted still turns declined once it is
    // cancelled.
    if (event.isCancelled.value_or(false))
        return CalendarParticipationStatus::declined;
    if (!event.hasResponseStatus || !event.response)
        return CalendarParticipationStatus::accepted;
    const QString& response = *event.response;
    if (response == QLatin1String("declined"))
        return CalendarParticipationStatus::declined;
    if (response == QLatin1String("tentativelyAccepted"))
        return CalendarParticipationStatus::tentative;
    if (response == QLatin1String("notResponded") || response == QLatin1String("none"))
        return CalendarParticipationStatus::needsAction;
    // Any other answer, "accepted" and "organizer" included.
    return CalendarParticipationStatus::accepted;
}

// All-day events keep their calendar days in the local zone; every other time is an instant.
std::optional<QDateTime> instantOf(const std::optional<WireDate>& date, bool isAllDay)
{
    if (!date)
        return std::nullopt;
    // Only the first ten characters count here: "2026-03-01T00:00:00.0000000" gives the start of 1
    // March in the local zone. Read as UTC instead, the same text would fall at 21:00 on 28
    // February for a user three hours behind. A text that names no valid day goes on to
    // parseGraphDate.
    if (isAllDay && date->dateTime && date->dateTime->size() >= 10)
        if (auto day = MicrosoftGraphDates::localDayStart(*date->dateTime))
            return day;
    return MicrosoftGraphDates::parseGraphDate(date->dateTime);
}

} // namespace

Platform::Result<MicrosoftGraphEventPage, MicrosoftError>
MicrosoftGraphEventPage::decodeEventPage(const QByteArray& body, const QString& calendarName,
                                         const QString& accountID, const QString& calendarID)
{
    const MicrosoftError unreadable = MicrosoftError::network(QStringLiteral("resposta ilegível"));
    const auto parsed = Platform::parseJson(body);
    if (!parsed)
        return failure(unreadable);
    const JsonDecoder page(parsed.value());
    const JsonDecoder list = page.member(u"value");
    std::vector<WireEvent> wireEvents;
    for (qsizetype i = 0, count = list.count(); i < count; ++i)
        wireEvents.push_back(wireEvent(list.element(i)));
    MicrosoftGraphEventPage decoded;
    decoded.nextLink = optionalText(page, u"@odata.nextLink");
    // The reads above return plain values and report nothing themselves; this one test covers
    // them, the events and the next link included. A new read of the page has to come before it.
    if (!page.ok())
        return failure(unreadable);

    // A blank account id gives no source account; otherwise " Ana " is kept as "ana". scopedID
    // below still gets the id as it was passed.
    const QString trimmedAccount = accountID.trimmed().toLower();
    const std::optional<QString> sourceAccountID =
        trimmedAccount.isEmpty() ? std::nullopt : std::optional<QString>(trimmedAccount);
    for (const WireEvent& wire : wireEvents) {
        const QString sourceID = wire.id.trimmed();
        const auto start = instantOf(wire.start, wire.isAllDay);
        const auto end = instantOf(wire.end, wire.isAllDay);
        // One bad event refuses the page, even when earlier ones were already converted. Both
        // dates must be known to exist before they are compared, which the order of the conditions
        // ensures.
        if (sourceID.isEmpty() || !start || !end || *end < *start)
            return failure(MicrosoftError::network(
                QStringLiteral("evento da agenda sem intervalo temporal válido")));
        // An all-day event from 1 to 2 March spans one day and is kept; one that starts and ends
        // on 1 March has no length and is only counted, which keeps listedEventCount() equal to
        // the number of events sent.
        if (*end == *start) {
            ++decoded.skippedEventCount;
            continue;
        }
        // Only a missing subject gets the placeholder; an empty one stays empty and is replaced
        // when CalendarEventCardContent::title shows it.
        decoded.events.push_back(CalendarEventSummary{
            .id = CalendarEventSummary::scopedID(CalendarEventProvider::microsoft, accountID,
                                                 calendarID, sourceID),
            .sourceID = sourceID,
            .title = wire.subject.value_or(QStringLiteral("(sem título)")),
            .start = start,
            .end = end,
            .location = wire.location.value_or(QString()),
            .meetLink = wire.joinUrl.value_or(QString()),
            .eventLink = wire.webLink.value_or(QString()),
            .calendarName = calendarName,
            .isAllDay = wire.isAllDay,
            .notesDocID = std::nullopt,
            .notesDocTitle = std::nullopt,
            .provider = CalendarEventProvider::microsoft,
            .sourceAccountID = sourceAccountID,
            .sourceCalendarID = calendarID,
            .participationStatus = participationStatus(wire),
        });
    }
    return decoded;
}
