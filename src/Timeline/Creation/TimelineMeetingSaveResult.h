// How saving a timeline meeting ended: nothing known to be created (a retry may follow), an
// event that may exist and must be checked by hand, or saved.
#pragma once

#include <QString>
#include <QUuid>

struct TimelineMeetingSaveResult {
    enum class Kind { unavailable, requiresManualReview, saved };

    Kind kind = Kind::unavailable;
    QString message;

    static TimelineMeetingSaveResult unavailable(const QString& message)
    {
        return {Kind::unavailable, message};
    }
    static TimelineMeetingSaveResult requiresManualReview(const QString& message)
    {
        return {Kind::requiresManualReview, message};
    }
    static TimelineMeetingSaveResult saved() { return {Kind::saved, {}}; }

    bool operator==(const TimelineMeetingSaveResult&) const = default;
};

// How an attempt was settled: its confirmation acknowledged, or the attempt discarded.
struct TimelineMeetingSubmissionResolution {
    enum class Kind { saved, discarded };

    Kind kind = Kind::saved;
    QUuid creationAttemptID;

    bool operator==(const TimelineMeetingSubmissionResolution&) const = default;
};
