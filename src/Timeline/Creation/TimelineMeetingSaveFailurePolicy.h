// What a failed calendar write of a timeline meeting means for the attempt: retried under the
// same identity, or left for the user to check by hand. A write to a pinned Apple calendar is
// never repeated on its own, since that calendar's state after a failure is unknown.
#pragma once

#include "Timeline/Creation/TimelineMeetingCalendarWriter.h"
#include "Timeline/Creation/TimelineMeetingSaveResult.h"

namespace TimelineMeetingSaveFailurePolicy {

TimelineMeetingSaveResult result(const TimelineMeetingWriteError& error,
                                 bool usesPinnedAppleCalendar);

} // namespace TimelineMeetingSaveFailurePolicy
