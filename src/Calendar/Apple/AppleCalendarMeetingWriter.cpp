/*
 * Passes the draft to the EventKit client and, once its future resolves, translates the client's
 * error into the timeline's own type with the description kept. An empty answer means success and
 * stays empty.
 */
#include "Calendar/Apple/AppleCalendarMeetingWriter.h"

#include "Calendar/Apple/EventKitClient.h"

QFuture<std::optional<TimelineMeetingWriteError>>
AppleCalendarMeetingWriter::createMeeting(const TimelineMeetingDraft& draft)
{
    return m_client.createMeeting(draft).then(
        [](const EventKitClient::WriteAnswer& error) -> std::optional<TimelineMeetingWriteError> {
            if (!error)
                return std::nullopt;
            // Tests for the one kind that is singled out, so a kind added to the client's enum is
            // reported as refused until it is named here.
            const bool mayHaveWritten = error->kind == EventKitMeetingWriteError::Kind::saveFailed;
            return TimelineMeetingWriteError{
                mayHaveWritten ? TimelineMeetingWriteError::Kind::appleCalendarSaveFailed
                               : TimelineMeetingWriteError::Kind::appleCalendarRefused,
                error->description()};
        });
}
