// A routine card's answer recorded in the routine response history: done, or snoozed from the
// card's current start. The occurrence's record is made when missing; when the history is full
// and that new record is older than all others, the bound drops it at once, and the answer is
// then refused and nothing is written.
#pragma once

#include "Model/Routines/RoutineResponseArchive.h"
#include "Timeline/RoutineTimelineAction.h"
#include "Timeline/TimelineMarker.h"

namespace Platform {
class UserDefaults;
}

namespace RoutineTimelineResponses {
// Changes the archive; false when the card names no occurrence or its record cannot be kept.
bool apply(RoutineResponseArchive& archive, const RoutineTimelineAction& action,
           const TimelineMarker& item, const QDateTime& actionAt);
// The same on the stored history, under its lock; returns the history as stored afterwards.
std::optional<RoutineResponseArchive> record(Platform::UserDefaults& defaults,
                                             const RoutineTimelineAction& action,
                                             const TimelineMarker& item, const QDateTime& actionAt);
} // namespace RoutineTimelineResponses
