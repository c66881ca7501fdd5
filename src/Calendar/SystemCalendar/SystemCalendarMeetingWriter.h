// The timeline's meeting writer for a system calendar destination. A failed save may have
// written the event; every other refusal came before anything was written.
#pragma once

#include "Timeline/Creation/TimelineMeetingCalendarWriter.h"

class SystemCalendarClient;

class SystemCalendarMeetingWriter final : public TimelineMeetingCalendarWriter {
public:
    explicit SystemCalendarMeetingWriter(SystemCalendarClient& client) : m_client(client) {}

    QFuture<std::optional<TimelineMeetingWriteError>>
    createMeeting(const TimelineMeetingDraft& draft) override;

private:
    SystemCalendarClient& m_client;
};
