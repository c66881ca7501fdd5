// What a meeting being saved from the timeline locks: every global control of the main window
// and every action of a block's creation popover while the coordinator's phase is not
// `editing`, each explaining why with the phase's text.
#pragma once

#include "Timeline/Creation/TimelineMeetingSubmission.h"

#include <QString>

namespace MeetingSaveLock {

bool isLocked(TimelineMeetingSubmissionPhase phase);
// Empty while `editing`.
QString reason(TimelineMeetingSubmissionPhase phase);

} // namespace MeetingSaveLock
