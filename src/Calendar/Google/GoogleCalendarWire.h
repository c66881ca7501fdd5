// The calendar API's answers, decoded strictly: a missing required key or a value of the wrong
// JSON type makes the whole answer unreadable; optional keys may be absent or null, and keys not
// listed are ignored.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace GoogleCalendarWire {

struct CalendarRef {
    QString id;
    std::optional<QString> summary;
    std::optional<bool> primary;
    std::optional<bool> selected;
};

struct CalendarListPage {
    QList<CalendarRef> items;
    std::optional<QString> nextPageToken;
};

struct EventDate {
    std::optional<QString> dateTime;
    std::optional<QString> date;
};

struct Attachment {
    std::optional<QString> fileId;
    std::optional<QString> fileUrl;
    std::optional<QString> title;
    std::optional<QString> mimeType;
};

struct Attendee {
    std::optional<QString> responseStatus;
    std::optional<bool> selfAttendee; // "self"
};

struct Event {
    QString id;
    std::optional<QString> summary;
    std::optional<QString> location;
    std::optional<QString> hangoutLink;
    std::optional<QString> htmlLink;
    std::optional<EventDate> start;
    std::optional<EventDate> end;
    QList<Attachment> attachments;
    std::optional<QString> status;
    std::optional<QList<Attendee>> attendees;
};

struct EventPage {
    QList<Event> items;
    std::optional<QString> nextPageToken;
};

std::optional<CalendarListPage> calendarListPage(const QByteArray& body);
std::optional<EventPage> eventPage(const QByteArray& body);
// The "id" of an event read back; none when the answer has none.
std::optional<QString> eventID(const QByteArray& body);

} // namespace GoogleCalendarWire
