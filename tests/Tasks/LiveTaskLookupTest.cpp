// A late answer finds its task again by stable ID as the store has it now: saved on the file,
// inserted or edited and not yet saved, and gone once deleted.
#include "Tasks/Detail/LiveTaskLookup.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Result.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestScreenContext.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

namespace {

TEST(LiveTaskLookupTest, FindsTheTaskAsTheStoreHasItNowPendingChangesIncluded)
{
    TestSupport::TempFolder folder;
    TestSupport::TestStore store(folder.file(QStringLiteral("workspace.store")));
    QString savedID, removedID;
    {
        TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 10, 9, 0)};
        savedID = records.task(QStringLiteral("Salva"))->stableID();
        removedID = records.task(QStringLiteral("Apagada"))->stableID();
        records.task(QStringLiteral("Outra"));
        ASSERT_TRUE(store.context().save().ok());
    }
    // Read back from the file: nothing of it is in memory yet.
    Store::ModelContext& context = store.reopen();
    TestSupport::TestScreenContext screen{context};
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 10, 10, 0)};

    IssueTask* saved = liveTaskWithStableID(&screen.context, savedID);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->title(), QStringLiteral("Salva"));
    EXPECT_EQ(liveTaskWithStableID(&screen.context, savedID), saved);

    saved->setTitle(QStringLiteral("Editada"));
    EXPECT_EQ(liveTaskWithStableID(&screen.context, savedID), saved);
    IssueTask* unsaved = records.task(QStringLiteral("Nova"));
    EXPECT_EQ(liveTaskWithStableID(&screen.context, unsaved->stableID()), unsaved);

    IssueTask* removed = liveTaskWithStableID(&screen.context, removedID);
    ASSERT_NE(removed, nullptr);
    context.remove(removed);
    EXPECT_EQ(liveTaskWithStableID(&screen.context, removedID), nullptr);
    ASSERT_TRUE(context.save().ok());
    EXPECT_EQ(liveTaskWithStableID(&screen.context, removedID), nullptr);
    EXPECT_EQ(liveTaskWithStableID(&screen.context, unsaved->stableID()), unsaved);

    EXPECT_EQ(liveTaskWithStableID(&screen.context, QStringLiteral("nenhuma")), nullptr);
    EXPECT_EQ(liveTaskWithStableID(nullptr, savedID), nullptr);
}

} // namespace
