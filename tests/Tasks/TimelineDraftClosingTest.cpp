#include "Tasks/TodayTimeline/TimelineDraftClosing.h"

#include <gtest/gtest.h>

using Outcome = TimelineDraftClosing::Outcome;
using MeetingPhase = TimelineMeetingSubmissionPhase;

// A block asks before it goes only when its popover closed unsaved while nothing is being saved.
TEST(TimelineDraftClosingTest, ABlockAsksBeforeItGoesOnlyWhenClosedUnsavedWhileEditing)
{
    const struct {
        bool finished;
        bool draftExists;
        MeetingPhase phase;
        Outcome outcome;
    } cases[] = {
        {false, true, MeetingPhase::editing, Outcome::confirmDiscard},
        {true, true, MeetingPhase::editing, Outcome::clearDraft},
        {false, false, MeetingPhase::editing, Outcome::keep},
        {false, true, MeetingPhase::saving, Outcome::decideNextTurn},
        {false, true, MeetingPhase::retryable, Outcome::decideNextTurn},
        {false, true, MeetingPhase::confirmed, Outcome::decideNextTurn},
        {true, true, MeetingPhase::saving, Outcome::clearDraft},
        {true, false, MeetingPhase::saving, Outcome::keep},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.phase) * 100 + int(c.finished) * 10 + int(c.draftExists));
        EXPECT_EQ(TimelineDraftClosing::afterPopoverClosed(c.finished, c.draftExists, c.phase),
                  c.outcome);
    }
}

// Once the turn is over, a block closed during a meeting attempt reopens only while its save
// still runs unsettled; a settled or stopped attempt takes the block away.
TEST(TimelineDraftClosingTest, ABlockClosedDuringAMeetingAttemptReopensOnlyWhileItSaves)
{
    const struct {
        bool sameDraft;
        bool settled;
        MeetingPhase phase;
        Outcome outcome;
    } cases[] = {
        {true, false, MeetingPhase::saving, Outcome::reopen},
        {true, true, MeetingPhase::saving, Outcome::clearDraft},
        {true, false, MeetingPhase::retryable, Outcome::clearDraft},
        {true, false, MeetingPhase::confirmed, Outcome::clearDraft},
        {true, true, MeetingPhase::editing, Outcome::clearDraft},
        {false, false, MeetingPhase::saving, Outcome::keep},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.phase) * 100 + int(c.sameDraft) * 10 + int(c.settled));
        EXPECT_EQ(TimelineDraftClosing::onNextTurn(c.sameDraft, c.settled, c.phase), c.outcome);
    }
}
