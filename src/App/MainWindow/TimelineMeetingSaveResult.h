// How saving a timeline meeting ended: nothing known to be created (a retry may follow), an
// event that may exist and must be checked by hand, or saved.
#pragma once

#include <QString>

struct TimelineMeetingSaveResult {
    enum class Kind { unavailable, requiresManualReview, saved };

    Kind kind = Kind::unavailable;
    QString message;

    static TimelineMeetingSaveResult unavailable(const QString& message)
    {
        return {Kind::unavailable, message};
    }
    static TimelineMeetingSaveResult saved() { return {Kind::saved, {}}; }

    bool operator==(const TimelineMeetingSaveResult&) const = default;
};
