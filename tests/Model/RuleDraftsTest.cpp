/*
 * Checks rule drafts as plain values: what a new one holds, when a trigger is valid, and what its
 * clean-up changes. Each table row judges the draft as given and cleans a copy afterwards, so it
 * states validity before the clean-up and operator and text after it.
 */
#include "Model/Rules/RuleActionDraft.h"
#include "Model/Rules/RuleTriggerDraft.h"

#include <gtest/gtest.h>

namespace {

// Leaves the hours at their defaults; the table test overwrites them on its copy.
RuleTriggerDraft triggerDraft(AttributionRuleField field, MatchOperator matchOperator,
                              const QString& value)
{
    RuleTriggerDraft draft;
    draft.field = field;
    draft.matchOperator = matchOperator;
    draft.value = value;
    return draft;
}

} // namespace

TEST(RuleDrafts, NewDraftsHoldTheFormsDefaults)
{
    const RuleTriggerDraft trigger;
    EXPECT_EQ(trigger.field, AttributionRuleField::appName);
    EXPECT_EQ(trigger.matchOperator, MatchOperator::contains);
    EXPECT_EQ(trigger.value, "");
    EXPECT_EQ(trigger.startHour, 9);
    EXPECT_EQ(trigger.endHour, 18);
    EXPECT_FALSE(trigger.isValid()) << "an app name with no text";

    const RuleActionDraft action;
    EXPECT_EQ(action.kind, RuleActionKind::assign);
    EXPECT_EQ(action.task, nullptr);
    EXPECT_EQ(action.project, nullptr);
    EXPECT_DOUBLE_EQ(action.confidence, 0.95);
    EXPECT_EQ(action.reviewStatus, ActivityReviewStatus::accepted);
    EXPECT_EQ(action.createTaskPriority, TaskPriority::medium);
    EXPECT_EQ(action.createTaskExecutionStatus, ExecutionStatus::todo);
    // Two drafts made one after the other differ in id, so the id is made per draft and is no
    // fixed default.
    EXPECT_NE(RuleActionDraft().id, action.id);
}

TEST(RuleDrafts, ValidityAndCleanUpFollowTheField)
{
    using F = AttributionRuleField;
    using O = MatchOperator;
    const struct {
        const char* what;
        RuleTriggerDraft draft;
        bool valid;
        // An operator that does not suit the field is replaced: equals on a duration becomes
        // atLeast, atMost on a window title becomes contains.
        O cleanedOperator;
        // A duration that reads as a whole number keeps its exact text, so " 45 " keeps its spaces
        // and "+12" its sign; otherwise it becomes "30". 9223372036854775808 is one more than a
        // signed 64-bit integer holds, so it becomes "30" too. A text field keeps even an invalid
        // blank value.
        const char* cleanedValue;
    } cases[] = {
        {"time window with anything", triggerDraft(F::timeWindow, O::equals, "texto"), true,
         O::equals, "texto"},
        {"duration with spaces", triggerDraft(F::duration, O::atMost, " 45 "), true, O::atMost,
         " 45 "},
        {"negative duration", triggerDraft(F::duration, O::atLeast, "-5"), true, O::atLeast, "-5"},
        {"signed duration", triggerDraft(F::duration, O::atLeast, "+12"), true, O::atLeast, "+12"},
        {"zero duration compared by equals", triggerDraft(F::duration, O::equals, "0"), true,
         O::atLeast, "0"},
        {"decimal duration", triggerDraft(F::duration, O::atLeast, "1.5"), false, O::atLeast, "30"},
        {"duration with a unit", triggerDraft(F::duration, O::contains, "10 min"), false,
         O::atLeast, "30"},
        {"lone sign", triggerDraft(F::duration, O::atLeast, "-"), false, O::atLeast, "30"},
        {"empty duration", triggerDraft(F::duration, O::atLeast, ""), false, O::atLeast, "30"},
        {"duration beyond 64 bits", triggerDraft(F::duration, O::atLeast, "9223372036854775808"),
         false, O::atLeast, "30"},
        {"text compared by minutes", triggerDraft(F::windowTitle, O::atMost, "Docs"), true,
         O::contains, "Docs"},
        {"blank text", triggerDraft(F::domain, O::equals, " \n"), false, O::equals, " \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.draft.isValid(), c.valid);
        RuleTriggerDraft cleaned = c.draft;
        // Hours outside the day show that nothing clamps them; the defaults 9 and 18 would pass
        // through a clamp unchanged and prove nothing.
        cleaned.startHour = -3;
        cleaned.endHour = 30;
        cleaned.normalizeForSelectedField();
        EXPECT_EQ(cleaned.matchOperator, c.cleanedOperator);
        EXPECT_EQ(cleaned.value, c.cleanedValue);
        EXPECT_EQ(cleaned.startHour, -3) << "hours are never cleaned up";
        EXPECT_EQ(cleaned.endHour, 30);
    }
}
