/*
 * Drives the checklist commands against a test store and checks sort order, trimming and
 * timestamps. Inserting takes its time from the clock of the store's context, while toggling and
 * deleting are handed the time by the caller. A change to an item must also move updatedAt of the
 * task it belongs to.
 */
#include "Commands/ChecklistCommands.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Platform/Core/Clock.h"
#include "TestStore.h"

#include <gtest/gtest.h>

using namespace IssueCommands;

namespace {
const QDateTime earlier = QDateTime(QDate(2026, 1, 2), QTime(8, 0), Qt::UTC);
const QDateTime checklistNow = QDateTime(QDate(2026, 1, 2), QTime(9, 0), Qt::UTC);
} // namespace

TEST(ChecklistCommands, NewItemsGoAfterTheLargestOrder)
{
    TestSupport::TestStore store;
    auto* task = store.insert<IssueTask>();
    auto* first =
        insertChecklistItem(QStringLiteral(" \nPrimeiro passo\n "), task, {}, store.context());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->sortOrder(), 0);
    EXPECT_EQ(first->title(), "Primeiro passo");
    EXPECT_EQ(first->task(), task);
    EXPECT_FALSE(first->isCompleted() || first->completedAt());

    QList<TaskChecklistItem*> items;
    // Each item is inserted with an empty list and then gets its order by hand. The largest, 5, is
    // neither last nor equal to the count, so the next order must be 5 + 1 = 6; the last item
    // would give 3, and so would the count.
    for (const qint64 order : {0, 5, 2}) {
        auto* item = insertChecklistItem(QStringLiteral("x"), task, {}, store.context());
        item->setSortOrder(order);
        items << item;
    }
    EXPECT_EQ(insertChecklistItem(QStringLiteral("y"), task, items, store.context())->sortOrder(),
              6);
}

TEST(ChecklistCommands, ABlankTitleAddsNothingAndStampsNothing)
{
    TestSupport::TestStore store;
    auto* task = store.insert<IssueTask>();
    // A known old stamp makes a stray update of the task visible after the refused insert.
    task->setUpdatedAt(earlier);
    EXPECT_EQ(makeChecklistItem(QStringLiteral("   "), task, 0), nullptr);
    EXPECT_EQ(insertChecklistItem(QStringLiteral(" \n "), task, {}, store.context()), nullptr);
    EXPECT_EQ(task->updatedAt(), earlier);
    EXPECT_TRUE(task->checklistItems().isEmpty());
}

TEST(ChecklistCommands, TickingAndDeletingStampItemAndTask)
{
    TestSupport::TestStore store;
    auto* task = store.insert<IssueTask>();
    QList<TaskChecklistItem*> items;
    // Passing the growing list gives the items the orders 0, 1 and 2, which the deletion below
    // relies on.
    for (int i = 0; i < 3; ++i)
        items << insertChecklistItem(QStringLiteral("passo"), task, items, store.context());

    toggleChecklistItem(*items[0], checklistNow);
    EXPECT_TRUE(items[0]->isCompleted());
    EXPECT_EQ(items[0]->completedAt(), checklistNow);
    EXPECT_EQ(items[0]->updatedAt(), checklistNow);
    EXPECT_EQ(task->updatedAt(), checklistNow);
    // The second toggle clears completedAt as well as the flag, and still counts as an edit of the
    // task.
    toggleChecklistItem(*items[0], checklistNow.addSecs(60));
    EXPECT_FALSE(items[0]->isCompleted());
    EXPECT_FALSE(items[0]->completedAt().has_value());
    EXPECT_EQ(task->updatedAt(), checklistNow.addSecs(60));

    deleteChecklistItem(*items[1], store.context(), checklistNow.addSecs(120));
    EXPECT_EQ(task->updatedAt(), checklistNow.addSecs(120));
    const auto remaining = task->checklistItems();
    ASSERT_EQ(remaining.size(), 2);
    // Deleting the middle item leaves a gap: the others keep 0 and 2 and are not renumbered.
    EXPECT_EQ(remaining[0]->sortOrder(), 0);
    EXPECT_EQ(remaining[1]->sortOrder(), 2);

    TaskChecklistItem loose;
    toggleChecklistItem(loose, checklistNow); // an item without a task can still be ticked
    EXPECT_TRUE(loose.isCompleted());
}

TEST(ChecklistCommands, AnAddedItemAndItsTaskAreStampedByTheStoresClock)
{
    TestSupport::TestStore store;
    Platform::ManualClock clock(earlier);
    store.context().setClock(clock);
    auto* task = store.insert<IssueTask>();
    // The clock moves only after the task exists, so the task's createdAt stays at the earlier
    // time while its updatedAt follows the new item.
    clock.set(checklistNow);
    const TaskChecklistItem* item =
        insertChecklistItem(QStringLiteral("passo"), task, {}, store.context());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->createdAt(), checklistNow);
    EXPECT_EQ(item->updatedAt(), checklistNow);
    EXPECT_EQ(task->updatedAt(), checklistNow);
    EXPECT_EQ(task->createdAt(), earlier);
}
