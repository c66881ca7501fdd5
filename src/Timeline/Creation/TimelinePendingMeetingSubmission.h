// The record kept on disk for a meeting attempt from before its first request until the user
// settles it, and its JSON form: compact, keys sorted at every level, dates in milliseconds
// since 1970. The reader ignores unknown keys and takes an absent "state" as pending and an
// absent "retryAllowed" as true.
#pragma once

#include "Timeline/Creation/TimelineMeetingDraft.h"

#include <QByteArray>

#include <optional>

namespace Platform {
template <class T, class E> class Result;
struct JsonError;
} // namespace Platform

enum class TimelinePendingMeetingSubmissionState { pending, confirmed };

struct TimelinePendingMeetingSubmission {
    static constexpr int currentSchemaVersion = 1;

    qint64 schemaVersion = currentSchemaVersion;
    TimelineMeetingDraft draft;
    std::optional<QString> failureMessage;
    TimelinePendingMeetingSubmissionState state = TimelinePendingMeetingSubmissionState::pending;
    bool retryAllowed = true;

    bool operator==(const TimelinePendingMeetingSubmission&) const = default;

    Platform::Result<QByteArray, Platform::JsonError> encoded() const;
    // Any schema version reads here; the stores refuse the ones they do not know.
    static Platform::Result<TimelinePendingMeetingSubmission, Platform::JsonError>
    decoded(const QByteArray& json);
};
