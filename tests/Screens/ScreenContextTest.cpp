#include "Screens/ScreenContext.h"
#include "Platform/Store/LiveQuery.h"

#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskCalendar.h"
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

// The day's tasks and every task are announced once per save that touched tasks, when both are
// already stale, so a listener reads neither before the save; a change of the day asked for
// announces nothing, and a save of other records leaves the tasks unannounced.
TEST_F(ScreenContextTest, ItsTwoTaskQueriesAnnounceASaveOnceAndOnlyWhenBothTookItIn)
{
    const TaskCalendar calendar(TestSupport::saoPaulo, Qt::Monday);
    const TaskCalendar::Day day = calendar.dayContaining(TestSupport::inSaoPaulo(2026, 3, 11, 9));
    const auto planned = [&](const QString& title, const QString& dayKey) {
        return store.context().insert(std::make_unique<IssueTask>(
            IssueTask::Fields{.title = title, .scheduledDayKey = dayKey}));
    };
    planned(QStringLiteral("hoje"), day.key);
    planned(QStringLiteral("amanhã"), QStringLiteral("2026-03-12"));
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(queries.dayTasks(day).size(), 1);
    EXPECT_EQ(queries.tasks().size(), 2);

    QList<std::pair<qsizetype, qsizetype>> seen;
    int changed = 0;
    QObject::connect(&queries, &WorkspaceQueries::changed, [&] { ++changed; });
    QObject::connect(&queries, &WorkspaceQueries::tasksChanged, [&] {
        seen.append({queries.dayTasks(day).size(), queries.tasks().size()});
    });
    planned(QStringLiteral("também hoje"), day.key);
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(seen, (QList<std::pair<qsizetype, qsizetype>>{{2, 3}}));
    EXPECT_EQ(changed, 1);

    const TaskCalendar::Day tomorrow =
        calendar.dayContaining(TestSupport::inSaoPaulo(2026, 3, 12, 9));
    EXPECT_EQ(queries.dayTasks(tomorrow).size(), 1);
    EXPECT_EQ(seen.size(), 1) << "another day is no change of the store's";
    EXPECT_EQ(changed, 1);

    store.insert<TagDefinition>();
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(seen.size(), 1);
}
