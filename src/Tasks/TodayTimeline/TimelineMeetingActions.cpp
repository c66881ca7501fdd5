#include "Tasks/TodayTimeline/TimelineMeetingActions.h"

#include "Model/Account/LocalAccountLifecycle.h"
#include "Timeline/Creation/TimelineMeetingSaveFailurePolicy.h"

QFuture<TimelineMeetingSaveResult>
TimelineMeetingActions::saveTimelineMeeting(const TimelineMeetingDraft& draft) const
{
    if (LocalAccountLifecycle::isResetting())
        return QtFuture::makeReadyFuture(TimelineMeetingSaveResult::unavailable(resetMessage));
    // A pinned Apple calendar is written to whatever the destinations list; Apple Calendar
    // cannot be reached here, which its client reports as not connected.
    if (draft.destinationID.startsWith(pinnedAppleCalendarPrefix) &&
        draft.destinationID.size() > pinnedAppleCalendarPrefix.size())
        return QtFuture::makeReadyFuture(
            TimelineMeetingSaveResult::unavailable(appleCalendarNotConnectedMessage));
    return QtFuture::makeReadyFuture(TimelineMeetingSaveResult::unavailable(notWritableMessage));
}

QFuture<TimelineMeetingSaveResult>
TimelineMeetingActions::retryTimelineMeeting(const TimelineMeetingDraft& draft) const
{
    return saveTimelineMeeting(draft).then([](const TimelineMeetingSaveResult& result) {
        if (result == TimelineMeetingSaveResult::unavailable(notWritableMessage))
            return TimelineMeetingSaveResult::unavailable(
                TimelineMeetingSaveFailurePolicy::inconclusiveMessage);
        return result;
    });
}
