// The timeline's meeting writer for an Apple Calendar destination. A failed save may have
// written the event; every other refusal came before anything was written.
#pragma once

#include "Timeline/Creation/TimelineMeetingCalendarWriter.h"

class EventKitClient;

class AppleCalendarMeetingWriter final : public TimelineMeetingCalendarWriter {
public:
    explicit AppleCalendarMeetingWriter(EventKitClient& client) : m_client(client) {}

    QFuture<std::optional<TimelineMeetingWriteError>>
    createMeeting(const TimelineMeetingDraft& draft) override;

private:
    EventKitClient& m_client;
};
