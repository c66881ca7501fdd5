/*
 * Pins the raw strings, the case order and the notice labels of the stored enumerations. The first
 * two tests hand string lists to the shared helpers, one for texts that must map to a case both
 * ways and one for texts that must map to none; the last compares titles and icons by position.
 */
#include "Model/Activity/ActivityReviewStatus.h"
#include "Model/Activity/ActivitySegmentSource.h"
#include "Model/Activity/ActivityTrackingEventKind.h"
#include "Model/Bible/BibleHighlightColor.h"
#include "Model/Bible/BibleStudyNote.h"
#include "Model/Notices/AppNotificationSource.h"
#include "Model/Routines/WellnessCheckInKind.h"
#include "Model/Rules/AttributionMethod.h"
#include "Model/Rules/AttributionRuleField.h"
#include "Model/Rules/MatchOperator.h"
#include "Model/Rules/RuleActionKind.h"
#include "Model/Rules/RuleExecutionOutcome.h"
#include "Model/Rules/RuleExecutionStage.h"
#include "Model/Rules/RuleLogic.h"
#include "RawCaseExpectations.h"

using namespace RawCaseExpectations;

TEST(RecordEnumerations, CasesHaveTheStoredRawStringsInOrder)
{
    // Position matters as well as spelling: the third string must belong to the third case, so
    // swapping two cases fails even if the strings stay the same. A wrong number of cases ends
    // only the helper that found it, since a fatal assertion returns from its own function, and
    // the enumerations after it are still checked.
    expectRawValues<AttributionMethod>({"manual_timer", "active_task", "calendar_match",
                                        "deterministic_rule", "context_continuity", "ai_inference",
                                        "unassigned"});
    expectRawValues<ActivitySegmentSource>({"auto", "manual"});
    expectRawValues<ActivityReviewStatus>({"pending", "needs_review", "accepted", "rejected"});
    expectRawValues<AttributionRuleField>({"app_name", "bundle_id", "window_title", "domain",
                                           "path", "browser_profile", "time_window", "duration"});
    expectRawValues<MatchOperator>({"contains", "equals", "at_least", "at_most"});
    expectRawValues<RuleLogic>({"all", "any"});
    expectRawValues<RuleActionKind>(
        {"assign", "set_review_status", "add_tag", "create_task", "notify"});
    expectRawValues<RuleExecutionStage>({"trigger", "action", "result"});
    expectRawValues<RuleExecutionOutcome>({"information", "success", "failure"});
    // "crashRecovery" is written in camel case, unlike the underscored strings of the other
    // enumerations. The next test checks that "crash_recovery" is not accepted in its place.
    expectRawValues<ActivityTrackingEventKind>(
        {"heartbeat", "locked", "unlocked", "sleep", "wake", "idle", "crashRecovery"});
    expectRawValues<WellnessCheckInKind>({"break", "hydration", "lunch", "dinner"});
    expectRawValues<BibleHighlightColor>({"none", "gold", "rose", "blue", "green"});
    expectRawValues<BibleStudyNote::Author>({"user", "velmo"});
    expectRawValues<AppNotificationSource>({"velmo", "planner", "rule", "calendar", "system"});
}

TEST(RecordEnumerations, OnlyAnExactRawStringNamesACase)
{
    // The near misses differ by case, by a space in place of the underscore, or by a space at
    // either end, so reading must neither trim nor fold case.
    expectNoCase<ActivityReviewStatus>({"needsReview", "Needs_Review", "needs review", ""});
    expectNoCase<AttributionMethod>({"Unassigned", "manualTimer", " unassigned"});
    expectNoCase<AttributionRuleField>({"browserProfile", "App_Name"});
    expectNoCase<MatchOperator>({"atLeast", "Contains", "contains "});
    expectNoCase<ActivityTrackingEventKind>({"crash_recovery", "Idle"});
    expectNoCase<BibleHighlightColor>({"Green", " green"});
    expectNoCase<AppNotificationSource>({"System", "agenda"});
}

TEST(RecordEnumerations, NoticeSourcesHaveTheirLabelsAndIcons)
{
    // Both lists follow allCases order and are indexed by the case's position, so a new source
    // needs an entry at the same place in each. Index 2, for instance, is "rule", with "Regra" and
    // "link.circle".
    const QStringList titles{"O Velmo", "Planejador", "Regra", "Reuniões e Eventos", "Sistema"};
    const QStringList icons{"sparkles", "wand.and.stars", "link.circle", "calendar.badge.clock",
                            "gearshape"};
    const auto cases = allCases<AppNotificationSource>();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(title(cases[i]), titles[qsizetype(i)]);
        EXPECT_EQ(iconName(cases[i]), icons[qsizetype(i)]);
    }
}
