/*
 * Passes the meeting to the system calendar client and, once it has answered, translates its error
 * into the timeline's own error type.
 */
#include "Calendar/SystemCalendar/SystemCalendarMeetingWriter.h"

#include "Calendar/SystemCalendar/SystemCalendarClient.h"

QFuture<std::optional<TimelineMeetingWriteError>>
SystemCalendarMeetingWriter::createMeeting(const TimelineMeetingDraft& draft)
{
    return m_client.createMeeting(draft).then([](const SystemCalendarClient::WriteAnswer& error)
                                                  -> std::optional<TimelineMeetingWriteError> {
        if (!error)
            return std::nullopt;
        // In createMeeting this kind comes only from the store's save; refusals such as
        // notConnected return before it.
        const bool mayHaveWritten =
            error->kind == SystemCalendarMeetingWriteError::Kind::saveFailed;
        return TimelineMeetingWriteError{
            mayHaveWritten ? TimelineMeetingWriteError::Kind::systemCalendarSaveFailed
                           : TimelineMeetingWriteError::Kind::systemCalendarRefused,
            error->description()};
    });
}
