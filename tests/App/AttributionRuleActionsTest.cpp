#include "App/MainWindow/AttributionRuleActions.h"
#include "App/MainWindow/MainWindowState.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Tasks/IssueTask.h"
#include "TestStore.h"

#include <gtest/gtest.h>

TEST(AttributionRuleActionsTest, ARuleOpensAloneAndOnlyItsOwnDeletionClearsIt)
{
    TestSupport::TestStore store;
    MainWindowState state{store.context(), nullptr};
    AttributionRuleActions actions{state};
    auto* shown = store.insert<AttributionRule>();
    auto* other = store.insert<AttributionRule>();
    auto* task = store.insert<IssueTask>(IssueTask::Fields{.title = QStringLiteral("Ligar")});
    ASSERT_TRUE(store.context().save().ok());

    state.setSelectedTask(task);
    actions.selectRule(shown);
    EXPECT_EQ(state.selectedRule(), shown);
    EXPECT_EQ(state.selectedTask(), nullptr);

    {
        const auto lease = LocalAccountLifecycle::beginReset();
        actions.deleteAttributionRule(shown);
        LocalAccountLifecycle::finishReset(*lease);
    }
    EXPECT_EQ(state.infoMessage(), LocalAccountLifecycle::resetInProgressMessage);
    EXPECT_FALSE(store.context().hasChanges());

    actions.deleteAttributionRule(other);
    EXPECT_EQ(state.selectedRule(), shown);
    actions.deleteAttributionRule(shown);
    EXPECT_EQ(state.selectedRule(), nullptr);
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(store.context().fetchCount<AttributionRule>(), 0);
}
