#include "Tasks/TodayTimeline/TimelineDraftClosing.h"

#include <gtest/gtest.h>

using Outcome = TimelineDraftClosing::Outcome;
using Phase = TimelineMeetingSubmissionPhase;

// A block asks before it goes only when its popover closed unsaved while nothing is being saved.
TEST(TimelineDraftClosingTest, ABlockAsksBeforeItGoesOnlyWhenClosedUnsavedWhileEditing)
{
    const struct {
        bool finished;
        bool draftExists;
        Phase phase;
        Outcome outcome;
    } cases[] = {
        {false, true, Phase::editing, Outcome::confirmDiscard},
        {true, true, Phase::editing, Outcome::clearDraft},
        {false, false, Phase::editing, Outcome::keep},
        {false, true, Phase::saving, Outcome::decideNextTurn},
        {false, true, Phase::retryable, Outcome::decideNextTurn},
        {false, true, Phase::confirmed, Outcome::decideNextTurn},
        {true, true, Phase::saving, Outcome::clearDraft},
        {true, false, Phase::saving, Outcome::keep},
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
        Phase phase;
        Outcome outcome;
    } cases[] = {
        {true, false, Phase::saving, Outcome::reopen},
        {true, true, Phase::saving, Outcome::clearDraft},
        {true, false, Phase::retryable, Outcome::clearDraft},
        {true, false, Phase::confirmed, Outcome::clearDraft},
        {true, true, Phase::editing, Outcome::clearDraft},
        {false, false, Phase::saving, Outcome::keep},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.phase) * 100 + int(c.sameDraft) * 10 + int(c.settled));
        EXPECT_EQ(TimelineDraftClosing::onNextTurn(c.sameDraft, c.settled, c.phase), c.outcome);
    }
}
