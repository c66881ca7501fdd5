// Where the pending record of a meeting attempt is kept: the file store for normal runs, or
// memory only for an isolated process. Every operation may fail with a reason in Portuguese.
#pragma once

#include "Timeline/Creation/TimelinePendingMeetingSubmission.h"

#include <QMutex>

#include <optional>

namespace Platform {
template <class T, class E> class Result;
}

struct TimelineMeetingSubmissionStoreError {
    enum class Kind { oversized, unsupportedSchema, unsafeLocation, system };

    Kind kind = Kind::system;
    // The platform's or the decoder's own text, for `system`.
    QString detail;

    QString description() const;
    bool operator==(const TimelineMeetingSubmissionStoreError&) const = default;
};

class TimelineMeetingSubmissionStoring {
public:
    template <class T> using Result = Platform::Result<T, TimelineMeetingSubmissionStoreError>;

    virtual ~TimelineMeetingSubmissionStoring() = default;
    virtual Result<std::optional<TimelinePendingMeetingSubmission>> load() = 0;
    virtual Result<void> save(const TimelinePendingMeetingSubmission& submission) = 0;
    virtual Result<void> remove() = 0;
};

class TransientTimelineMeetingSubmissionStore : public TimelineMeetingSubmissionStoring {
public:
    Result<std::optional<TimelinePendingMeetingSubmission>> load() override;
    Result<void> save(const TimelinePendingMeetingSubmission& submission) override;
    Result<void> remove() override;

private:
    QMutex m_lock;
    std::optional<TimelinePendingMeetingSubmission> m_submission;
};
