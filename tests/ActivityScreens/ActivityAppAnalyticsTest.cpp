/*
 * Checks the analytics functions behind one application's detail: usage totals, the rules tied to
 * the application, and the grouping of its sessions. They are called directly with records from a
 * test store, and get their input as lists rather than querying for it. Segment times count back
 * in minutes from a fixed clock, so durations and order follow from the shapes given to
 * trackedSegment.
 */
#include "ActivityScreens/ActivityAppAnalytics.h"
#include "ActivityScreensTestSegments.h"
#include "Model/Activity/ActivityAppUsageAggregate.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleTrigger.h"
#include "TestRecords.h"

#include <gtest/gtest.h>

using ActivityScreensTesting::activityClock;
using ActivityScreensTesting::trackedSegment;

namespace {

// Stored totals and segments are joined by application identity. Safari has 60,000 ms and 4
// sessions stored, and its two segments add 2 + 1 minutes and 2 sessions, giving 240,000 ms and 6.
TEST(ActivityAppAnalyticsTest, LifetimeMetricsAddTheSegmentsOnTopOfTheStoredTotals)
{
    TestSupport::TestStore store;
    EXPECT_TRUE(ActivityAppAnalytics::lifetimeMetrics({}, {}).isEmpty());
    auto* total = store.insert<ActivityAppUsageAggregate>(
        ActivityAppUsageAggregate::Fields{.appIdentity = "bundle:com.apple.safari",
                                          .appBundleId = "com.apple.safari",
                                          .appName = "Safari antigo",
                                          .durationMilliseconds = 60'000,
                                          .sessionCount = 4,
                                          .firstUsedAt = activityClock.addDays(-30),
                                          .lastUsedAt = activityClock.addDays(-29)});
    ActivitySegment* first = trackedSegment(store, {"com.apple.safari", "Safari", 30, 2});
    ActivitySegment* second = trackedSegment(store, {"com.apple.safari", "Safari 2", 10, 1});
    ActivitySegment* open = trackedSegment(store, {"", "beta", 5});
    // Three minutes, the same as Alfa's closed segment, so the two tie on duration and only the
    // name can order them.
    open->setDurationMilliseconds(180'000);
    ActivitySegment* alfa = trackedSegment(store, {"", "Alfa", 20, 3});

    const QList<ActivityAppUsageMetric> metrics =
        ActivityAppAnalytics::lifetimeMetrics({first, second, open, alfa}, {total});
    ASSERT_EQ(metrics.size(), 3);
    EXPECT_EQ(metrics[0].id, "bundle:com.apple.safari");
    EXPECT_EQ(metrics[0].durationMilliseconds, 60'000 + 180'000);
    EXPECT_EQ(metrics[0].sessionCount, 6);
    // The newest segment's name wins over both the stored one and the older segment's.
    EXPECT_EQ(metrics[0].appName, "Safari 2");
    EXPECT_EQ(metrics[0].firstUsedAt, activityClock.addDays(-30));
    EXPECT_EQ(metrics[0].lastUsedAt, *second->endedAt());
    EXPECT_EQ(metrics[1].appName, "Alfa") << "equal durations by name, case ignored";
    EXPECT_EQ(metrics[2].firstUsedAt, open->startedAt());
    // Without an end, the start stands as the last use.
    EXPECT_EQ(metrics[2].lastUsedAt, open->startedAt());
}

// Field and operator names that are not known fall back to the application and to contains, values
// are trimmed and compared without regard to case, and a blank value matches nothing.
TEST(ActivityAppAnalyticsTest, ARuleIsAssociatedWhenAppliedOrWhenAnAppTriggerNamesTheApp)
{
    TestSupport::TestStore store;
    ActivitySegment* segment = trackedSegment(store, {"com.apple.Safari", "Safari", 10, 2});
    const struct {
        const char* label;
        const char* field;
        const char* matchOperator;
        const char* value;
        bool associated;
    } cases[] = {
        {"name contains", "app_name", "contains", "safa", true},
        {"bundle equals", "bundle_id", "equals", "  COM.APPLE.SAFARI ", true},
        {"bundle by minutes", "bundle_id", "at_least", "com.apple.Safari", false},
        {"unknown field reads as app", "zzz", "contains", "Safari", true},
        {"unknown operator reads as contains", "app_name", "zzz", "Saf", true},
        {"blank value", "app_name", "contains", "   ", false},
        {"title", "window_title", "contains", "Safari", false},
        {"domain", "domain", "equals", "Safari", false},
    };
    QList<AttributionRule*> rules;
    QList<AttributionRule*> expected;
    for (const auto& c : cases) {
        // The rules are disabled and still expected, so the association does not depend on a rule
        // being active.
        auto* rule = store.insert<AttributionRule>(AttributionRule::Fields{
            .name = QString::fromUtf8(c.label), .isEnabled = false, .logicRawValue = "all"});
        store.insert<RuleTrigger>(RuleTrigger::Fields{c.field, c.matchOperator, c.value})
            ->setRule(rule);
        // Names a domain that has nothing to do with the application. Since the logic is "all",
        // the expected rules show that one matching application trigger is enough, whether or not
        // the whole rule would match.
        store.insert<RuleTrigger>(RuleTrigger::Fields{"domain", "equals", "nada"})->setRule(rule);
        rules << rule;
        if (c.associated)
            expected << rule;
    }
    // Has no triggers, so the ID recorded on the segment is its only link to the application.
    auto* applied = store.insert<AttributionRule>(AttributionRule::Fields{.name = "Aplicada"});
    segment->setAppliedAttributionRuleIDs({applied->stableID()});
    rules << applied;
    expected << applied;
    // The result comes ordered by name, not in the order the rules were passed, so the expected
    // list is sorted the same way before comparing.
    std::stable_sort(expected.begin(), expected.end(), [](auto* a, auto* b) {
        return a->name().compare(b->name(), Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(ActivityAppAnalytics::associatedRules({segment}, "Safari", "com.apple.Safari", rules),
              expected);
}

TEST(ActivityAppAnalyticsTest, GroupedSegmentsShareACardAndLoneOnesHaveTheirOwn)
{
    TestSupport::TestStore store;
    ActivitySegment* older = trackedSegment(store, {"", "A", 60, 5});
    // Starts between the two grouped sessions, so the card of G has to gather segments that are
    // not neighbours in time.
    ActivitySegment* lone = trackedSegment(store, {"", "A", 30, 5});
    ActivitySegment* newer = trackedSegment(store, {"", "A", 10});
    older->setUserGroupingID(QStringLiteral("G"));
    newer->setUserGroupingID(QStringLiteral("G"));
    const QList<ActivitySessionDisplayGroup> groups =
        ActivityAppAnalytics::sessionGroups({older, lone, newer});
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].id, "group:G");
    // Newest first inside a card, though the input was oldest first. The cards follow their newest
    // segment: G started 10 minutes ago and precedes the lone one at 30.
    EXPECT_EQ(groups[0].segments, (QList{newer, older}));
    EXPECT_TRUE(groups[0].isUnified());
    EXPECT_EQ(groups[0].totalMilliseconds(), 5 * 60'000) << "the open one counts nothing";
    EXPECT_TRUE(groups[1].id.startsWith("single:"));
    EXPECT_FALSE(groups[1].isUnified());

    // A grouping ID alone does not make a card unified; it takes more than one segment.
    const ActivitySessionDisplayGroup leftAlone{"group:H", QStringLiteral("H"), {lone}};
    EXPECT_FALSE(leftAlone.isUnified());
}

} // namespace
