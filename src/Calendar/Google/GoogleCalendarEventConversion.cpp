/*
 * Turns one Google event into the neutral summary, or says why it can't be one. Both ends are
 * parsed first, then the id and interval are tested, and only an event that passes gets its fields
 * filled in. The user's own answer is worked out separately from the event's status and attendee
 * list.
 */
#include "Calendar/Google/GoogleCalendarEventConversion.h"

#include "Calendar/Google/GoogleWireTime.h"
#include "Model/Common/RawValueEnum.h"

namespace GoogleCalendarEventConversion {

namespace {

struct ParsedDate {
    std::optional<QDateTime> instant;
    bool isAllDay = false;
};

// A time wins over a date when both are present. The all-day flag follows which field was there,
// even if its text gave no instant, so callers must test `instant` too.
ParsedDate parse(const std::optional<GoogleCalendarWire::EventDate>& date)
{
    if (!date)
        return {};
    if (date->dateTime)
        return {GoogleWireTime::instant(*date->dateTime), false};
    if (date->date)
        return {GoogleWireTime::localMidnight(*date->date), true};
    return {};
}

// Picks the first attached Google document in list order. The pointer points into `event` and is
// valid only as long as that event is.
const GoogleCalendarWire::Attachment* notesDocument(const GoogleCalendarWire::Event& event)
{
    for (const GoogleCalendarWire::Attachment& attachment : event.attachments)
        if (attachment.mimeType == QStringLiteral("application/vnd.google-apps.document"))
            return &attachment;
    return nullptr;
}

} // namespace

Converted summary(const GoogleCalendarWire::Event& event, const QString& accountID,
                  const QString& calendarID, const QString& calendarName)
{
    const ParsedDate start = parse(event.start);
    const ParsedDate end = parse(event.end);
    const QString sourceID = event.id.trimmed();
    // One timed end and one whole-day end are refused even when both parse, since the summary has
    // a single all-day flag.
    if (sourceID.isEmpty() || !start.instant || !end.instant || start.isAllDay != end.isAllDay)
        return Invalid{};
    // Tested apart from a reversed interval, because the two have different results: 10:00 to
    // 10:00 is ZeroLength, 10:00 to 09:00 is Invalid. A one-day event passes, as Google gives the
    // day after as its end: the 10th to the 11th.
    if (*end.instant == *start.instant)
        return ZeroLength{};
    if (*end.instant < *start.instant)
        return Invalid{};

    CalendarEventSummary summary;
    summary.id = CalendarEventSummary::scopedID(CalendarEventProvider::google, accountID,
                                                calendarID, sourceID);
    summary.sourceID = sourceID;
    summary.title = event.summary.value_or(QStringLiteral("(sem título)"));
    summary.start = start.instant;
    summary.end = end.instant;
    summary.location = event.location.value_or(QString());
    summary.meetLink = event.hangoutLink.value_or(QString());
    summary.eventLink = event.htmlLink.value_or(QString());
    summary.calendarName = calendarName;
    summary.isAllDay = start.isAllDay;
    if (const GoogleCalendarWire::Attachment* notes = notesDocument(event)) {
        summary.notesDocID = notes->fileId;
        summary.notesDocTitle = notes->title;
    }
    summary.provider = CalendarEventProvider::google;
    // Trimmed and lower-cased so that spellings of one address compare equal; a blank account
    // leaves the field unset. The scoped id above is given the account as it came in.
    const QString account = accountID.trimmed().toLower();
    if (!account.isEmpty())
        summary.sourceAccountID = account;
    summary.sourceCalendarID = calendarID;
    summary.participationStatus = participationStatus(event);
    return summary;
}

CalendarParticipationStatus participationStatus(const GoogleCalendarWire::Event& event)
{
    using Status = CalendarParticipationStatus;
    // Comes before the attendees, so a cancelled event reads as declined even if the user had
    // accepted it.
    if (event.status == QStringLiteral("cancelled"))
        return Status::declined;
    if (!event.attendees)
        return Status::accepted;
    for (const GoogleCalendarWire::Attendee& attendee : *event.attendees) {
        // Skips attendees whose self flag is false or absent; the first one marked as the user
        // decides the result.
        if (attendee.selfAttendee != true)
            continue;
        if (!attendee.responseStatus)
            return Status::accepted;
        // "needsAction" and any answer not known here read as not answered.
        const auto answered = fromRaw<Status>(*attendee.responseStatus);
        return answered && *answered != Status::needsAction ? *answered : Status::needsAction;
    }
    // Guests are listed but none is the user, so the event counts as accepted, as it does with no
    // guest list.
    return Status::accepted;
}

} // namespace GoogleCalendarEventConversion
