// The JSON body that creates a draft's meeting in the default Outlook calendar. Its
// "transactionId" is the draft's attempt id, so Graph recognises every resend of one attempt
// as the same event. Times are UTC wall-clock texts with the zone named "UTC"; the meeting
// link goes in the text body, and no online meeting is asked for.
#pragma once

#include "Platform/Json/JsonValue.h"
#include "Timeline/Creation/TimelineMeetingDraft.h"

namespace GraphMeetingInsert {

// Keys in a fixed order; "location" and "body" only when the
// draft has a location or a link.
Platform::JsonValue body(const TimelineMeetingDraft& draft);
// {"dateTime": the UTC wall-clock time, "timeZone": "UTC"}.
Platform::JsonValue dateTimeZone(const QDateTime& instant);

} // namespace GraphMeetingInsert
