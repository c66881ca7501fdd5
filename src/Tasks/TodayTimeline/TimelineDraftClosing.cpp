#include "Tasks/TodayTimeline/TimelineDraftClosing.h"

namespace TimelineDraftClosing {

Outcome afterPopoverClosed(bool popoverFinished, bool draftExists,
                           TimelineMeetingSubmissionPhase phase)
{
    if (!draftExists)
        return Outcome::keep;
    if (popoverFinished || phase != TimelineMeetingSubmissionPhase::editing)
        return Outcome::clearDraft;
    return Outcome::confirmDiscard;
}

} // namespace TimelineDraftClosing
