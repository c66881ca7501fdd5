#include "Screens/WorkspaceQueries.h"

#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "TempFolder.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

namespace {

QStringList titles(const QList<IssueTask*>& tasks)
{
    QStringList result;
    for (const IssueTask* task : tasks)
        result << task->title();
    return result;
}

} // namespace

// Today's tasks read ahead at start are those the window then reads for today, in its order;
// when the day has turned before the window asks, it reads the new day itself.
TEST(WorkspaceQueriesPrefetch, TodaysTasksReadAheadAreThoseTheWindowReadsForToday)
{
    TestSupport::TempFolder folder;
    TestSupport::TestStore store(folder.file(QStringLiteral("default.store")));
    Platform::ManualClock clock(TestSupport::utc(2026, 3, 14, 15));
    const TaskCalendar calendar = TaskCalendar::current();
    const TaskCalendar::Day today = calendar.dayContaining(clock.now().toLocalTime());
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(today.startMs, Qt::UTC);
    const auto add = [&](const char* title, qint64 createdSeconds, auto fill) {
        IssueTask::Fields f;
        f.title = QString::fromUtf8(title);
        f.createdAt = start.addSecs(-createdSeconds);
        fill(f);
        store.context().insert(std::make_unique<IssueTask>(f));
    };
    add("no dia", 300, [&](IssueTask::Fields& f) { f.scheduledDayKey = today.key; });
    add("às duas", 200, [&](IssueTask::Fields& f) { f.scheduledAt = start.addSecs(7200); });
    add("concluída hoje", 100, [&](IssueTask::Fields& f) {
        f.scheduledDayKey = QStringLiteral("2026-01-02");
        f.completedAt = start.addSecs(3600);
    });
    add("hora de outro dia", 400, [&](IssueTask::Fields& f) {
        f.scheduledDayKey = today.key;
        f.scheduledAt = start.addDays(1).addSecs(60);
    });
    add("amanhã", 500, [&](IssueTask::Fields& f) { f.scheduledAt = start.addDays(1).addSecs(60); });
    add("sem data", 600, [](IssueTask::Fields&) {});
    ASSERT_TRUE(store.context().save().ok());

    Store::ModelContext& plain = store.reopen();
    plain.setClock(clock);
    const QStringList expected = titles(WorkspaceQueries(plain).dayTasks(today));
    EXPECT_EQ(expected, (QStringList{"concluída hoje", "às duas", "no dia"}));

    Store::ModelContext& ahead = store.reopen();
    ahead.setClock(clock);
    WorkspaceQueries::prefetchToday(ahead);
    WorkspaceQueries queries(ahead);
    EXPECT_EQ(titles(queries.dayTasks(today)), expected);
    EXPECT_EQ(ahead.prefetchesTaken(), 1);

    Store::ModelContext& late = store.reopen();
    late.setClock(clock);
    WorkspaceQueries::prefetchToday(late);
    clock.advance(24 * 3600);
    const TaskCalendar::Day tomorrow = calendar.dayContaining(clock.now().toLocalTime());
    ASSERT_FALSE(tomorrow == today);
    EXPECT_EQ(titles(WorkspaceQueries(late).dayTasks(tomorrow)),
              (QStringList{"hora de outro dia", "amanhã"}));
    EXPECT_EQ(late.prefetchesTaken(), 0);
}
