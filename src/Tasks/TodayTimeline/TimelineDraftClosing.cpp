/*
 * Two decisions without state of their own: `afterPopoverClosed` answers at the closing, and
 * `onNextTurn` is asked only when that answer was `decideNextTurn`.
 */
#include "Tasks/TodayTimeline/TimelineDraftClosing.h"

namespace TimelineDraftClosing {

Outcome afterPopoverClosed(bool popoverFinished, bool draftExists,
                           TimelineMeetingSubmissionPhase phase)
{
    if (!draftExists)
        return Outcome::keep;
    if (popoverFinished)
        return Outcome::clearDraft;
    if (phase != TimelineMeetingSubmissionPhase::editing)
        return Outcome::decideNextTurn;
    return Outcome::confirmDiscard;
}

Outcome onNextTurn(bool sameDraft, bool settled, TimelineMeetingSubmissionPhase phase)
{
    if (!sameDraft)
        return Outcome::keep;
    // A settled attempt clears the block even if the phase still reads `saving`.
    if (!settled && phase == TimelineMeetingSubmissionPhase::saving)
        return Outcome::reopen;
    return Outcome::clearDraft;
}

} // namespace TimelineDraftClosing
