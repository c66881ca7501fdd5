// A calendar that creates the meeting of a draft, keyed by its attempt id, so that a repeated
// try finds the event an earlier one created instead of making a second. The answer is no
// error once the calendar has confirmed the event.
#pragma once

#include "Timeline/Creation/TimelineMeetingDraft.h"

#include <QFuture>

#include <optional>

struct TimelineMeetingWriteError {
    enum class Kind {
        // The desktop calendar failed after it began to write: the event may exist.
        systemCalendarSaveFailed,
        // The desktop calendar refused before anything was written.
        systemCalendarRefused,
        // The request was cancelled, or its answer never came.
        cancelled,
        other,
    };

    Kind kind = Kind::other;
    QString description;
};

class TimelineMeetingCalendarWriter {
public:
    virtual ~TimelineMeetingCalendarWriter() = default;
    virtual QFuture<std::optional<TimelineMeetingWriteError>>
    createMeeting(const TimelineMeetingDraft& draft) = 0;
};
