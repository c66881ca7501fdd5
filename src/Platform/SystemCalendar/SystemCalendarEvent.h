// One event of the desktop's calendar store, as the store hands it out and takes it back. An
// occurrence of a repeating event is an event of its own, with its own identifier, so that
// saving it changes that occurrence only.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The user's answer as the store records it on the attendee that is the user.
enum class SystemCalendarParticipantStatus {
    unknown,
    pending,
    accepted,
    declined,
    tentative,
    delegated,
    completed,
    inProcess,
};

struct SystemCalendarEvent {
    // Empty for an event not saved yet; the store gives one on saving.
    QString identifier;
    QString calendarIdentifier;
    std::optional<QString> title;
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;
    bool isAllDay = false;
    QString location;
    std::optional<QString> url;
    std::optional<QString> notes;
    bool isCancelled = false;
    // The user's own attendee entry, when the event lists the user among its attendees.
    std::optional<SystemCalendarParticipantStatus> userStatus;

    bool operator==(const SystemCalendarEvent&) const = default;
};
