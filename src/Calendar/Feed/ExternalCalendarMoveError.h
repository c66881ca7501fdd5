// Why the feed would not move a Google or Microsoft event, and why a move failed: the feed's
// own refusal, a cancellation (nothing is shown), or the account services' or provider's
// failure, with its text.
#pragma once

#include <QString>

struct ExternalCalendarMoveError {
    enum class Kind { unavailable, unidentifiedAccount };
    Kind kind = Kind::unavailable;

    QString description() const;
    bool operator==(const ExternalCalendarMoveError&) const = default;
};

struct ExternalCalendarMoveFailure {
    enum class Kind { refused, cancelled, service };
    Kind kind = Kind::cancelled;
    ExternalCalendarMoveError refusal;
    QString serviceDescription;

    static ExternalCalendarMoveFailure refused(ExternalCalendarMoveError::Kind kind)
    {
        return {Kind::refused, {kind}, {}};
    }
    static ExternalCalendarMoveFailure cancelled() { return {}; }
    static ExternalCalendarMoveFailure service(QString description)
    {
        return {Kind::service, {}, std::move(description)};
    }

    // Empty for a cancellation.
    QString description() const;
    bool operator==(const ExternalCalendarMoveFailure&) const = default;
};
