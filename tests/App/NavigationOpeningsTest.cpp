/*
 * Checks how opening a rule, a task or a creation form from navigation changes the main window's
 * state: the page, the selected record and the open form. The tests set a selection on the state,
 * call the openings, then read the same state back, with no window involved. Records are saved
 * before they are selected. An opening is expected to replace the earlier detail, and to leave a
 * message instead of a form while an account reset runs.
 */
#include "App/MainWindow/NavigationOpenings.h"
#include "ActivityScreens/ActivityPages.h"
#include "App/MainWindow/MainWindowState.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Result.h"
#include "TestStore.h"

#include <gtest/gtest.h>

namespace {

class NavigationOpeningsTest : public ::testing::Test {
protected:
    TestSupport::TestStore store;
    MainWindowState state{store.context(), nullptr};
    // Works on the state above, which in turn uses the store's context, so the three members have
    // to keep this order.
    NavigationOpenings openings{state};
};

} // namespace

TEST_F(NavigationOpeningsTest, TheActivityDetailOpensARuleOnItsPageAndATaskOverTheActivity)
{
    auto* rule = store.insert<AttributionRule>();
    auto* task = store.insert<IssueTask>(IssueTask::Fields{.title = QStringLiteral("Ligar")});
    auto* segment = store.insert<ActivitySegment>();
    ASSERT_TRUE(store.context().save().ok());

    state.setSelectedFilter(TaskFilter(ActivityPages::activity));
    state.setSelectedActivityAppIdentity(QStringLiteral("org.mozilla.firefox"));
    // Opening a rule leaves the activity page for the rules page, and the app chosen there must
    // not stay selected behind it.
    openings.openActivityRule(rule);
    EXPECT_EQ(state.selectedFilter(), TaskFilter(ActivityPages::attributionRules));
    EXPECT_EQ(state.selectedRule(), rule);
    EXPECT_EQ(state.selectedActivityAppIdentity(), std::nullopt);

    state.setSelectedFilter(TaskFilter(ActivityPages::activity));
    state.setSelectedActivitySegment(segment);
    // A task, unlike a rule, opens without changing the page. It has to clear both the segment
    // chosen just above and the rule left selected by the first half of the test.
    openings.openActivityTask(task);
    EXPECT_EQ(state.selectedFilter(), TaskFilter(ActivityPages::activity));
    EXPECT_EQ(state.selectedTask(), task);
    EXPECT_EQ(state.selectedActivitySegment(), nullptr);
    EXPECT_EQ(state.selectedRule(), nullptr);
}

TEST_F(NavigationOpeningsTest, TheCreationFormsOpenAloneAndNotDuringAReset)
{
    auto* task = store.insert<IssueTask>(IssueTask::Fields{.title = QStringLiteral("Ligar")});
    ASSERT_TRUE(store.context().save().ok());
    state.setSelectedTask(task);
    openings.beginProjectCreation();
    EXPECT_TRUE(state.isCreatingProject());
    EXPECT_EQ(state.selectedTask(), nullptr);
    // Called while the project form is still open, to show that the tag form takes its place.
    openings.beginTagCreation();
    EXPECT_TRUE(state.isCreatingTag());
    EXPECT_FALSE(state.isCreatingProject());

    // Closes the tag form left open above; otherwise its flag would still be set at the end and
    // the refusal could not be told apart.
    state.clearDetailSelection();
    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    openings.beginProjectCreation();
    openings.beginTagCreation();
    // Ended before the expectations, so the reset does not run on into other tests. The message
    // set by the refused calls is still there afterwards.
    LocalAccountLifecycle::finishReset(*lease);
    EXPECT_FALSE(state.isCreatingProject());
    EXPECT_FALSE(state.isCreatingTag());
    EXPECT_EQ(state.infoMessage(), LocalAccountLifecycle::resetInProgressMessage);
}
