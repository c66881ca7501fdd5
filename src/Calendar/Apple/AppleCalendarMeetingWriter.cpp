#include "Calendar/Apple/AppleCalendarMeetingWriter.h"

#include "Calendar/Apple/EventKitClient.h"

#include <QPromise>

QFuture<std::optional<TimelineMeetingWriteError>>
AppleCalendarMeetingWriter::createMeeting(const TimelineMeetingDraft& draft)
{
    std::optional<TimelineMeetingWriteError> answer;
    if (const std::optional<EventKitMeetingWriteError> error = m_client.createMeeting(draft)) {
        const bool mayHaveWritten = error->kind == EventKitMeetingWriteError::Kind::saveFailed;
        answer = TimelineMeetingWriteError{
            mayHaveWritten ? TimelineMeetingWriteError::Kind::appleCalendarSaveFailed
                           : TimelineMeetingWriteError::Kind::appleCalendarRefused,
            error->description()};
    }
    QPromise<std::optional<TimelineMeetingWriteError>> promise;
    promise.start();
    promise.addResult(answer);
    promise.finish();
    return promise.future();
}
