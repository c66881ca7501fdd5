/*
 * Checks how IssueCommands::setEstimate accepts or refuses an estimate for a task and for a
 * checklist item under it. A new estimate is refused while the other side holds one, or when it is
 * not a listed duration; zero gets through in either case. Most cases build a fresh EstimateScene,
 * make one call, and compare the returned flag with the stored seconds and the updatedAt stamps,
 * so a refusal has to leave the old values behind.
 */
#include "Commands/TaskEstimateCommands.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

namespace {

// Members initialise in declaration order: records needs store, and task comes from records. The
// constructor uses plain setters, so a scene can start with estimates on both sides, as in the
// clearing row with 600 and 900.
struct EstimateScene {
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 10, 12)};
    IssueTask* task = records.task();
    TaskChecklistItem* item = store.insert<TaskChecklistItem>();
    const QDateTime later = TestSupport::utc(2026, 3, 11, 9);

    EstimateScene(qint64 own, qint64 itemEstimate)
    {
        item->setTask(task);
        task->setOriginalEstimateSeconds(own);
        item->setOriginalEstimateSeconds(itemEstimate);
    }
};

} // namespace

TEST(TaskEstimateCommands, TaskEstimateExcludesItemEstimates)
{
    const struct {
        const char* name;
        qint64 own;
        qint64 itemEstimate;
        qint64 chosen;
        bool written;
    } cases[] = {
        {"a listed value", 0, 0, 1800, true},
        {"the same value still stamps", 1800, 0, 1800, true},
        {"a value outside the list", 0, 0, 1500, false},
        {"an item has an estimate", 0, 900, 1800, false},
        {"clearing is always allowed", 600, 900, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EstimateScene scene(c.own, c.itemEstimate);
        // Read after the scene has set its estimates, so a refused call is compared with the state
        // just before it.
        const QDateTime before = scene.task->updatedAt();
        EXPECT_EQ(IssueCommands::setEstimate(c.chosen, *scene.task, scene.later), c.written);
        EXPECT_EQ(scene.task->originalEstimateSeconds(), c.written ? c.chosen : c.own);
        EXPECT_EQ(scene.task->updatedAt(), c.written ? scene.later : before);
    }
}

TEST(TaskEstimateCommands, ItemEstimateExcludesTheTasksOwn)
{
    const struct {
        const char* name;
        qint64 own;
        qint64 chosen;
        bool written;
    } cases[] = {
        {"a listed value", 0, 600, true},
        {"the task has its own", 3600, 600, false},
        {"clearing under the task's own", 3600, 0, true},
        {"a value outside the list", 0, 1500, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EstimateScene scene(c.own, 300);
        const QDateTime before = scene.task->updatedAt();
        EXPECT_EQ(IssueCommands::setEstimate(c.chosen, *scene.item, scene.later), c.written);
        EXPECT_EQ(scene.item->originalEstimateSeconds(), c.written ? c.chosen : 300);
        EXPECT_EQ(scene.item->updatedAt() == scene.later, c.written);
        // Writing an item's estimate also stamps its parent task, while a refusal stamps neither.
        EXPECT_EQ(scene.task->updatedAt(), c.written ? scene.later : before);
    }
}

TEST(TaskEstimateCommands, AnItemWithoutATaskIsNeverBlocked)
{
    // With no parent there is no task estimate to clash with and no task to stamp, so the command
    // has to cope with a null task.
    TaskChecklistItem item;
    EXPECT_TRUE(IssueCommands::setEstimate(900, item, TestSupport::utc(2026, 3, 11, 9)));
    EXPECT_EQ(item.originalEstimateSeconds(), 900);
}
