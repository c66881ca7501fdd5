/*
 * Builds the JSON for a new Outlook meeting from a draft. body() sets the fields each meeting has,
 * adds the optional ones and ends with the guests; dateTimeZone() writes its two times and also
 * serves the client's move request.
 */
#include "Calendar/Microsoft/GraphMeetingInsert.h"

#include "Calendar/Microsoft/MicrosoftGraphDates.h"

using Platform::JsonValue;

namespace GraphMeetingInsert {

JsonValue dateTimeZone(const QDateTime& instant)
{
    return JsonValue::Object{
        {QStringLiteral("dateTime"), MicrosoftGraphDates::secondsText(instant)},
        {QStringLiteral("timeZone"), "UTC"}};
}

JsonValue body(const TimelineMeetingDraft& draft)
{
    JsonValue::Array attendees;
    for (const QString& email : draft.guestEmails)
        attendees.push_back(JsonValue::Object{
            {QStringLiteral("emailAddress"), JsonValue::Object{{QStringLiteral("address"), email}}},
            {QStringLiteral("type"), "required"}});
    // The id's text must be the same on each resend, so its form is fixed: no braces, lower case.
    JsonValue insert = JsonValue::Object{
        {QStringLiteral("transactionId"),
         draft.creationAttemptID.toString(QUuid::WithoutBraces).toLower()},
        {QStringLiteral("subject"), draft.title},
        {QStringLiteral("start"), dateTimeZone(draft.interval.start)},
        {QStringLiteral("end"), dateTimeZone(draft.interval.end)},
    };
    if (!draft.location.isEmpty())
        insert.insert(QStringLiteral("location"),
                      JsonValue::Object{{QStringLiteral("displayName"), draft.location}});
    // Sent as plain text, so characters such as & in the link are not read as HTML.
    if (!draft.meetingLink.isEmpty())
        insert.insert(QStringLiteral("body"),
                      JsonValue::Object{{QStringLiteral("contentType"), "text"},
                                        {QStringLiteral("content"),
                                         QStringLiteral("Link de reunião: ") + draft.meetingLink}});
    // Added even without guests, as an empty array.
    insert.insert(QStringLiteral("attendees"), std::move(attendees));
    return insert;
}

} // namespace GraphMeetingInsert
