/*
 * Turns response bodies into typed pages and events. One template handles both kinds of page: it
 * parses the document, hands each entry of "items" to the reader for its type and picks up the
 * next page token. The readers report success as a bool and fill their argument as they go, so a
 * partly filled value must be dropped on failure, which the template does by returning nothing.
 */
#include "Calendar/Google/GoogleCalendarWire.h"

#include "Integrations/Google/GoogleJsonReading.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace GoogleCalendarWire {

using namespace GoogleJsonReading;

namespace {

// True means "no type error", not "date present": a missing key succeeds and leaves out unset,
// while an empty object sets it with neither form filled.
bool readEventDate(const QJsonObject& object, const char* key, std::optional<EventDate>& out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (isMissing(value))
        return true;
    if (!value.isObject())
        return false;
    EventDate date;
    const QJsonObject fields = value.toObject();
    if (!readText(fields, "dateTime", date.dateTime) || !readText(fields, "date", date.date))
        return false;
    out = date;
    return true;
}

bool readCalendarRef(const QJsonObject& object, CalendarRef& ref)
{
    return readRequiredText(object, "id", ref.id) && readText(object, "summary", ref.summary) &&
           readFlag(object, "primary", ref.primary) && readFlag(object, "selected", ref.selected);
}

bool readAttachment(const QJsonObject& object, Attachment& attachment)
{
    return readText(object, "fileId", attachment.fileId) &&
           readText(object, "fileUrl", attachment.fileUrl) &&
           readText(object, "title", attachment.title) &&
           readText(object, "mimeType", attachment.mimeType);
}

bool readAttendee(const QJsonObject& object, Attendee& attendee)
{
    return readText(object, "responseStatus", attendee.responseStatus) &&
           readFlag(object, "self", attendee.selfAttendee);
}

// Fields are read in a chain that stops at the first failure, so the event is complete only when
// this returns true.
bool readEvent(const QJsonObject& object, Event& event)
{
    std::optional<QList<Attachment>> attachments;
    const bool read =
        readRequiredText(object, "id", event.id) && readText(object, "summary", event.summary) &&
        readText(object, "location", event.location) &&
        readText(object, "hangoutLink", event.hangoutLink) &&
        readText(object, "htmlLink", event.htmlLink) &&
        readEventDate(object, "start", event.start) && readEventDate(object, "end", event.end) &&
        readList<Attachment>(object, "attachments", attachments, readAttachment) &&
        readText(object, "status", event.status) &&
        readList<Attendee>(object, "attendees", event.attendees, readAttendee);
    // Absent attachments become an empty list here, while absent attendees stay distinct from an
    // empty list.
    event.attachments = attachments.value_or(QList<Attachment>());
    return read;
}

// Page and Item must be named by the caller, since no argument reveals them. A body without
// "items" gives an empty page that may still carry a token.
template <class Page, class Item, class Read>
std::optional<Page> page(const QByteArray& body, Read read)
{
    const auto object = documentObject(body);
    if (!object)
        return std::nullopt;
    Page page;
    std::optional<QList<Item>> items;
    if (!readList<Item>(*object, "items", items, read) ||
        !readText(*object, "nextPageToken", page.nextPageToken))
        return std::nullopt;
    page.items = items.value_or(QList<Item>());
    return page;
}

} // namespace

std::optional<CalendarListPage> calendarListPage(const QByteArray& body)
{
    return page<CalendarListPage, CalendarRef>(body, readCalendarRef);
}

std::optional<EventPage> eventPage(const QByteArray& body)
{
    return page<EventPage, Event>(body, readEvent);
}

// Looks at the id alone, so other fields of unexpected type do not hide it.
std::optional<QString> eventID(const QByteArray& body)
{
    const auto object = documentObject(body);
    QString id;
    if (!object || !readRequiredText(*object, "id", id))
        return std::nullopt;
    return id;
}

} // namespace GoogleCalendarWire
