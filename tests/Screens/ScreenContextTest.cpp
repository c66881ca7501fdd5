#include "Screens/ScreenContext.h"

#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/SavedChanges.h"
#include "Screens/WorkspaceQueries.h"
#include "StoreWriteGate.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

namespace {

class ScreenContextTest : public ::testing::Test {
protected:
    TestSupport::TestStore store;
    StoreWriteGate gate{store.context()};
    WorkspaceQueries queries{store.context()};
    ScreenContext context{store.context(), queries, gate};
};

IssueTask* insertTask(Store::ModelContext& store, const QString& title)
{
    return store.insert(std::make_unique<IssueTask>(IssueTask::Fields{.title = title}));
}

} // namespace

// A page model's own query follows the changes saved through the gate, and `saved` names the
// rows each save wrote once every query has taken the save in; a refused change writes nothing
// and announces nothing.
TEST_F(ScreenContextTest, ItsQueriesFollowWhatTheGateSaves)
{
    const auto tasks = context.liveQuery<IssueTask>({.sortBy = {{"title", true}}});
    EXPECT_TRUE(tasks->results().isEmpty());
    QList<qint64> savedRows;
    qsizetype shownOnSave = -1;
    QObject::connect(&context, &ScreenContext::saved, [&](const Store::SavedChanges& changes) {
        savedRows += changes.of<IssueTask>().inserted.values();
        shownOnSave = tasks->results().size();
    });

    IssueTask* made = nullptr;
    ASSERT_TRUE(gate.run(WriteGate::saveFailedText, [&](Store::ModelContext& store) {
        made = insertTask(store, QStringLiteral("Pagar o aluguel"));
    }));
    ASSERT_EQ(tasks->results().size(), 1);
    EXPECT_EQ(tasks->results().front(), made);
    EXPECT_EQ(savedRows, QList<qint64>{made->rowId()});
    EXPECT_EQ(shownOnSave, 1) << "the query had the save before `saved` was heard";

    gate.refuses = true;
    bool ran = false;
    EXPECT_FALSE(gate.run(WriteGate::saveFailedText, [&](Store::ModelContext& store) {
        ran = true;
        insertTask(store, QStringLiteral("Ligar para o banco"));
    }));
    EXPECT_FALSE(ran);
    EXPECT_EQ(tasks->results().size(), 1);
    EXPECT_EQ(savedRows.size(), 1);
}

TEST_F(ScreenContextTest, ItsClockIsTheStoresClock)
{
    Platform::ManualClock clock(TestSupport::utc(2026, 3, 4, 9, 30));
    store.context().setClock(clock);
    EXPECT_EQ(context.clock().now(), TestSupport::utc(2026, 3, 4, 9, 30));
}
