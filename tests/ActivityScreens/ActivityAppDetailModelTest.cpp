/*
 * Drives the detail page's model for one application from stored segments to the texts, tiles,
 * ticks and session groups it shows. Records go into the test store, show() saves them and reloads
 * the model, and the model's actions reach the grouping commands through the host, which change
 * the same records. Because of that, a test can check an action both on the model and on the
 * segments it holds. The clock is fixed, so window edges and orders are exact.
 */
#include "ActivityScreens/ActivityAppDetailModel.h"
#include "ActivityScreens/ActivityWindow.h"
#include "ActivityScreensTestHost.h"
#include "ActivityScreensTestSegments.h"
#include "Commands/SegmentGrouping.h"
#include "Model/Rules/AttributionRule.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "TestRecords.h"

#include <gtest/gtest.h>

using ActivityScreensTesting::activityClock;
using ActivityScreensTesting::activityManualClock;
using ActivityScreensTesting::trackedSegment;

namespace {

// A window whose session groupings are the engine's own and which opens nothing.
class EngineGroupingHost final : public ActivityAppDetailHost {
public:
    void openRule(AttributionRule*) override {}
    void openTask(IssueTask*) override {}
    void openSegment(ActivitySegment*) override {}
    void changeSegmentTask(ActivitySegment*, IssueTask*) override {}
    void deleteSegment(ActivitySegment*) override {}
    bool groupSegments(const QList<ActivitySegment*>& segments) override
    {
        // The group ID is fixed so that a test can tell the new group from an earlier one.
        return IssueCommands::groupActivitySegments(segments, QStringLiteral("NOVO"),
                                                    activityClock);
    }
    void ungroupSegments(const QList<ActivitySegment*>& segments) override
    {
        IssueCommands::ungroupActivitySegments(segments, activityClock);
    }
    // The returned count is what the model reports in its message.
    int groupSegmentsByTask(const QList<ActivitySegment*>& segments) override
    {
        return IssueCommands::groupActivitySegmentsByTask(segments, activityClock);
    }
};

// The detail of the "Editor" app.
class ActivityAppDetailModelTest : public ::testing::Test {
protected:
    ActivityAppDetailModelTest()
        : defaults(Platform::UserDefaults::makeInMemory()),
          detail(QStringLiteral("name:editor"), screens.records, *defaults, host)
    {
        // Sets the store's context to the instant the segments are placed against, so "minutes
        // ago" means the same to both.
        store.context().setClock(activityManualClock);
    }

    // The detail reads what the store holds once it is saved.
    void show()
    {
        ASSERT_TRUE(store.context().save());
        detail.reload();
    }
    // Moves `segment` out of every window, or back to `minutesAgo`.
    static void startAgo(ActivitySegment* segment, int minutesAgo)
    {
        // Keeps the length at five minutes wherever the start goes: 50 minutes ago gives an end 45
        // minutes ago.
        segment->setEndedAt(activityClock.addSecs(-60 * minutesAgo + 5 * 60));
        segment->setStartedAt(activityClock.addSecs(-60 * minutesAgo));
    }

    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, activityClock};
    ActivityScreensTesting::ScreenRecords screens{store};
    std::unique_ptr<Platform::UserDefaults> defaults;
    EngineGroupingHost host;
    // Declared last because it is built from the records, defaults and host above, which must
    // exist before it and outlive it.
    ActivityAppDetailModel detail;
};

TEST_F(ActivityAppDetailModelTest, AnAppWithoutSessionsInTheWindowKeepsItsNameAndShowsZeros)
{
    show();
    // With no segment to take a name from, a generic one stands in.
    EXPECT_EQ(detail.appName(), "Aplicativo");
    EXPECT_EQ(detail.bundleID(), QString());
    EXPECT_EQ(detail.firstUseLine(), std::nullopt);
    const auto zeros = QList<QPair<QString, QString>>{
        {"—", "ranking"}, {"0s", "tempo"}, {"0", "tarefas"}, {"0", "sessões"}};
    EXPECT_EQ(detail.lifetimeSection().tiles, zeros);

    // Three days back is outside the 24-hour window but still counts for the lifetime figures, so
    // the name and the first use are known while the period stays at zero.
    trackedSegment(store, {"", "Editor", 3 * 24 * 60, 5});
    trackedSegment(store, {"", "Outro", 10, 50});
    show();
    EXPECT_EQ(detail.appName(), "Editor");
    EXPECT_EQ(detail.periodSection().title, "Neste período");
    EXPECT_EQ(detail.periodSection().tiles, zeros);
    // Lifetime ranking goes by time: Outro's 50 minutes beat Editor's 5.
    EXPECT_EQ(detail.lifetimeSection().tiles.first().first, "#2");
    EXPECT_TRUE(detail.firstUseLine()->startsWith("Uso registrado desde "));
    EXPECT_TRUE(detail.sessionGroups().isEmpty());
    EXPECT_FALSE(detail.canUnify());
    EXPECT_EQ(detail.windowLabel(), "Últimas 24h");
}

TEST_F(ActivityAppDetailModelTest, UnifyingTicksMovesThemIntoANewGroupAndClearsTheTicks)
{
    ActivitySegment* a = trackedSegment(store, {"", "Editor", 50, 5});
    // Spelled in lower case, yet it belongs to the same application, as the three selected
    // sessions below show.
    ActivitySegment* b = trackedSegment(store, {"", "editor", 40, 5});
    ActivitySegment* c = trackedSegment(store, {"", "Editor", 30, 5});
    a->setUserGroupingID(QStringLiteral("VELHO"));
    b->setUserGroupingID(QStringLiteral("VELHO"));
    show();
    EXPECT_EQ(detail.periodSection().tiles.first().first, "#1");
    detail.setTicked(a, true);
    // One tick is not enough, even though the ticked session already shares a group with another.
    EXPECT_FALSE(detail.canUnify());
    detail.setTicked(c, true);
    detail.unifySelected();
    EXPECT_EQ(detail.operationMessage(), "Sessões unificadas sem perder os horários individuais.");
    EXPECT_TRUE(detail.selectedSegments().isEmpty());
    EXPECT_EQ(a->userGroupingID(), "NOVO");
    // Only ticked sessions move; the former companion keeps its old group.
    EXPECT_EQ(b->userGroupingID(), "VELHO");

    detail.selectAll();
    EXPECT_EQ(detail.selectedSegments().size(), 3);
    // Thirty days back lies outside the window, so the reload must drop the session from the
    // ticks.
    startAgo(a, 30 * 24 * 60);
    show();
    EXPECT_EQ(detail.selectedSegments(), (QList{c, b})) << "a session gone leaves the ticks";
    startAgo(a, 50);
    show();
    // Back in the window, the session does not regain its tick: the reload removed it rather than
    // hiding it.
    EXPECT_FALSE(detail.isTicked(a));
}

TEST_F(ActivityAppDetailModelTest, GroupingByTaskReportsHowManySessionsItGrouped)
{
    IssueTask* taskA = records.task(QStringLiteral("A"));
    IssueTask* taskB = records.task(QStringLiteral("b"));
    QList<ActivitySegment*> segments;
    // Starts 10, 11 and 12 minutes ago, with a different task each and none for the last, so no
    // task has two sessions to group.
    for (IssueTask* task : QList<IssueTask*>{taskA, taskB, nullptr})
        segments << trackedSegment(store, {"", "Editor", 10 + int(segments.size()), 1, task});
    show();
    detail.groupByTask();
    EXPECT_EQ(detail.operationMessage(), "Não há duas sessões da mesma tarefa para agrupar.");
    for (const int minutesAgo : {20, 21})
        segments << trackedSegment(store, {"", "Editor", minutesAgo, 1, taskA});
    show();
    // A single tick neither limits the grouping to that session nor is cleared by it, unlike when
    // unifying.
    detail.setTicked(segments.first(), true);
    detail.groupByTask();
    EXPECT_EQ(detail.operationMessage(), "3 sessões agrupadas por tarefa.");
    EXPECT_EQ(detail.selectedSegments().size(), 1);
    const QList<ActivitySessionDisplayGroup> groups = detail.sessionGroups();
    // Five sessions make three cards: the three of task A together, that of task b, and the one
    // without a task.
    ASSERT_EQ(groups.size(), 3);
    const auto unified = std::find_if(groups.begin(), groups.end(),
                                      [](const auto& group) { return group.isUnified(); });
    ASSERT_NE(unified, groups.end());
    EXPECT_EQ(unified->segments.size(), 3);
    detail.ungroup(*unified);
    // Ungrouping gives every session its own card again, with no show() needed in between.
    EXPECT_EQ(detail.sessionGroups().size(), 5);

    show();
    // Each task appears once however many sessions it has, and the session without a task adds
    // nothing.
    EXPECT_EQ(detail.activeTasks(), (QList{taskA, taskB}));
}

TEST(ActivityAppDetailRuleCaption, AnEnabledRuleSaysHowOftenItRan)
{
    // Both rules have run three times, but a paused one leaves the count out.
    AttributionRule paused(AttributionRule::Fields{.isEnabled = false, .matchCount = 3});
    AttributionRule active(AttributionRule::Fields{.matchCount = 3});
    EXPECT_EQ(ActivityAppDetailModel::ruleCaption(paused), "Pausada");
    EXPECT_EQ(ActivityAppDetailModel::ruleCaption(active), "Ativa · aplicada 3x");
}

} // namespace
