// Turns the meeting fields typed into the block popover into a normalised draft, or into the
// one message the form shows. Pure: no store, network or clock.
#pragma once

#include "Timeline/Creation/TimelineMeetingDestination.h"
#include "Timeline/Creation/TimelineMeetingDraft.h"

#include <variant>

struct TimelineMeetingDraftValidation {
    // The draft when valid, the message otherwise.
    std::variant<TimelineMeetingDraft, QString> outcome;

    bool isValid() const { return outcome.index() == 0; }
    const TimelineMeetingDraft& draft() const { return std::get<0>(outcome); }
    const QString& message() const { return std::get<1>(outcome); }
    bool operator==(const TimelineMeetingDraftValidation&) const = default;
};

namespace TimelineMeetingDraftValidator {

struct Fields {
    QString title;
    QString guestInput;
    QString location;
    QString meetingLink;
    TimelineInterval interval;
    std::optional<QString> destinationID;
};

TimelineMeetingDraftValidation validate(const Fields& fields,
                                        const QList<TimelineMeetingDestination>& destinations,
                                        const QUuid& creationAttemptID);
// The guests as typed, split at ",", ";" and line feeds, each trimmed, blanks dropped.
QStringList guestList(const QString& guestInput);

} // namespace TimelineMeetingDraftValidator
