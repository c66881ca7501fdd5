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
        {false, true, Phase::saving, Outcome::clearDraft},
        {false, true, Phase::retryable, Outcome::clearDraft},
        {false, true, Phase::confirmed, Outcome::clearDraft},
        {true, false, Phase::saving, Outcome::keep},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.phase) * 100 + int(c.finished) * 10 + int(c.draftExists));
        EXPECT_EQ(TimelineDraftClosing::afterPopoverClosed(c.finished, c.draftExists, c.phase),
                  c.outcome);
    }
}
