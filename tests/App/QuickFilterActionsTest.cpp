/*
 * Exercises saving, applying and deleting quick filters through QuickFilterActions, with the
 * results read from the window state and the store. The state holds the active chips, the selected
 * filter name and the message shown on refusal; the store holds the saved filters. The fixture
 * builds store, state and actions in that order, since each is constructed from the one before.
 */
#include "Tasks/Actions/QuickFilterActions.h"
#include "App/MainWindow/MainWindowState.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Tasks/SavedTaskFilter.h"
#include "Platform/Core/Result.h"
#include "TestStore.h"

#include <gtest/gtest.h>

namespace {

const TaskFilterChip urgentChip{TaskFilterParameter::priority, QStringLiteral("Urgente")};

class QuickFilterActionsTest : public ::testing::Test {
protected:
    TestSupport::TestStore store;
    MainWindowState state{store.context(), nullptr};
    QuickFilterActions actions{state};
};

} // namespace

TEST_F(QuickFilterActionsTest, SavesTheChipsUnderANewNameOnly)
{
    state.setActiveChips({urgentChip});
    actions.saveQuickFilter(QStringLiteral("Urgentes"));
    EXPECT_EQ(state.selectedQuickFilterName(), QStringLiteral("Urgentes"));
    EXPECT_EQ(store.context().fetchCount<SavedTaskFilter>(), 1);
    ASSERT_TRUE(store.context().save().ok()); // as the automatic save does

    struct Case {
        const char* name;
        QList<TaskFilterChip> chips;
        QString filterName;
    };
    const Case cases[] = {
        {"a name taken in another case", {urgentChip}, QStringLiteral("urgentes")},
        {"no chips", {}, QStringLiteral("Vazio")},
        {"a blank name", {urgentChip}, QStringLiteral("  ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that the message checked below has to come from this case and not from the
        // one before.
        state.setInfoMessage(std::nullopt);
        state.setActiveChips(c.chips);
        actions.saveQuickFilter(c.filterName);
        EXPECT_EQ(state.infoMessage(), QuickFilterActions::saveRefusedMessage);
        EXPECT_EQ(store.context().fetchCount<SavedTaskFilter>(), 1);
    }
}

TEST_F(QuickFilterActionsTest, DeletingTheFilterInForceAlsoClearsItsChips)
{
    auto* inForce = store.insert<SavedTaskFilter>(SavedTaskFilter::Fields{
        .name = QStringLiteral("Urgentes"), .chipsData = TaskFilterChip::encode({urgentChip})});
    // A lone brace is not complete JSON, so this filter can be applied and selected by name but
    // yields no chips.
    auto* other = store.insert<SavedTaskFilter>(SavedTaskFilter::Fields{
        .name = QStringLiteral("Ilegível"), .chipsData = QStringLiteral("{")});
    ASSERT_TRUE(store.context().save().ok());

    actions.applyQuickFilter(*other);
    EXPECT_TRUE(state.activeChips().isEmpty()) << "unreadable chips give none";
    EXPECT_EQ(state.selectedQuickFilterName(), QStringLiteral("Ilegível"));

    actions.applyQuickFilter(*inForce);
    EXPECT_EQ(state.activeChips(), QList<TaskFilterChip>{urgentChip});
    // This filter is no longer the one in force, so deleting it must leave the chips of the other
    // alone.
    actions.deleteQuickFilter(other);
    EXPECT_EQ(state.activeChips(), QList<TaskFilterChip>{urgentChip});
    actions.deleteQuickFilter(inForce);
    EXPECT_TRUE(state.activeChips().isEmpty());
    EXPECT_EQ(state.selectedQuickFilterName(), std::nullopt);
    EXPECT_EQ(store.context().fetchCount<SavedTaskFilter>(), 0);
}

TEST_F(QuickFilterActionsTest, SavingAndDeletingRefuseDuringAReset)
{
    auto* filter = store.insert<SavedTaskFilter>(SavedTaskFilter::Fields{
        .name = QStringLiteral("Urgentes"), .chipsData = TaskFilterChip::encode({urgentChip})});
    ASSERT_TRUE(store.context().save().ok());
    state.setActiveChips({urgentChip});
    // The lease marks a reset as running until it is handed back, so it is finished before the
    // checks, and the assertion guards the dereference below.
    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    actions.saveQuickFilter(QStringLiteral("Outro"));
    actions.deleteQuickFilter(filter);
    LocalAccountLifecycle::finishReset(*lease);
    EXPECT_EQ(state.infoMessage(), LocalAccountLifecycle::resetInProgressMessage);
    // The filter was saved before the reset began, so any pending change here would mean that the
    // save or the delete had gone through.
    EXPECT_FALSE(store.context().hasChanges());
}
