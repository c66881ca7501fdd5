#include "Screens/WorkspaceQueries.h"

#include "Model/Projects/Project.h"
#include "Model/Tasks/DayTaskQuery.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "TempFolder.h"
#include "TestStore.h"
#include "TestTime.h"
#include "TestWait.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

QStringList titles(const QList<IssueTask*>& tasks)
{
    QStringList result;
    for (const IssueTask* task : tasks)
        result << task->title();
    return result;
}

} // namespace

// Today's tasks read ahead at start, the first for a list and all of them for a board, are
// those the window then reads for today, in its order; when the day has turned before the
// window asks, it reads the new day itself.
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

    using Shown = WorkspaceQueries::TodayShown;
    for (const Shown shown : {Shown::list, Shown::wholeDay}) {
        SCOPED_TRACE(shown == Shown::list ? "a list" : "a board");
        Store::ModelContext& ahead = store.reopen();
        ahead.setClock(clock);
        WorkspaceQueries::prefetchToday(ahead, shown);
        WorkspaceQueries queries(ahead);
        const WorkspaceQueries::DayTasksSoFar first = queries.dayTasksSoFar(today);
        EXPECT_TRUE(first.whole) << "fewer rows than the first read asks for are all of them";
        EXPECT_EQ(titles(first.tasks), expected);
        EXPECT_EQ(titles(queries.dayTasks(today)), expected);
        EXPECT_EQ(ahead.prefetchesTaken(), 1);
    }

    Store::ModelContext& late = store.reopen();
    late.setClock(clock);
    WorkspaceQueries::prefetchToday(late, Shown::wholeDay);
    clock.advance(24 * 3600);
    const TaskCalendar::Day tomorrow = calendar.dayContaining(clock.now().toLocalTime());
    ASSERT_FALSE(tomorrow == today);
    EXPECT_EQ(titles(WorkspaceQueries(late).dayTasks(tomorrow)),
              (QStringList{"hora de outro dia", "amanhã"}));
    EXPECT_EQ(late.prefetchesTaken(), 0);
}

// Today's first rows come with their checklists: each shows the items, done and not, that a
// plain read gives, and none of them is read again once the rows are taken (a commit of another
// program after that does not reach them).
TEST(WorkspaceQueriesPrefetch, TheFirstRowsComeWithTheirChecklists)
{
    TestSupport::TempFolder folder;
    const QString file = folder.file(QStringLiteral("default.store"));
    TestSupport::TestStore store(file);
    Platform::ManualClock clock(TestSupport::utc(2026, 3, 14, 15));
    const TaskCalendar::Day today =
        TaskCalendar::current().dayContaining(clock.now().toLocalTime());
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(today.startMs, Qt::UTC);
    for (int i = 0; i < WorkspaceQueries::firstDayTasksRead + 20; ++i) {
        IssueTask::Fields f;
        f.title = QStringLiteral("Tarefa %1").arg(i);
        f.createdAt = start.addSecs(-60 * i);
        f.scheduledDayKey = today.key;
        IssueTask* task = store.context().insert(std::make_unique<IssueTask>(f));
        for (int item = 0; item < i % 4; ++item) {
            TaskChecklistItem::Fields c;
            c.title = QStringLiteral("Passo %1").arg(item);
            c.isCompleted = item % 2 == 0;
            c.sortOrder = item;
            c.task = task;
            c.createdAt = start;
            store.context().insert(std::make_unique<TaskChecklistItem>(c));
        }
    }
    ASSERT_TRUE(store.context().save().ok());
    const auto checklists = [](const QList<IssueTask*>& tasks) {
        QStringList lines;
        for (const IssueTask* task : tasks) {
            QString line = task->title() + QLatin1Char(':');
            for (const TaskChecklistItem* item : task->checklistItems())
                line += item->isCompleted() ? QLatin1Char('x') : QLatin1Char('o');
            lines << line;
        }
        return lines;
    };

    Store::ModelContext& plain = store.reopen();
    plain.setClock(clock);
    const QStringList expected = checklists(
        WorkspaceQueries(plain).dayTasks(today).mid(0, WorkspaceQueries::firstDayTasksRead));

    Store::ModelContext& ahead = store.reopen();
    ahead.setClock(clock);
    WorkspaceQueries::prefetchToday(ahead, WorkspaceQueries::TodayShown::list);
    WorkspaceQueries queries(ahead);
    const WorkspaceQueries::DayTasksSoFar first = queries.dayTasksSoFar(today);
    ASSERT_FALSE(first.whole);
    ASSERT_EQ(ahead.prefetchesTaken(), 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "DELETE FROM \"TaskChecklistItem\"", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(checklists(first.tasks), expected);
}

// A day of more tasks than the first read: its first tasks are handed out until the rest of the
// day, read once the window says the first frame is painted, is there (a save of other records
// meanwhile drops that read, which is begun again), or until a save of tasks; then the whole day.
// Once every task is read, the day's records are all there: nothing more is read for it.
TEST(WorkspaceQueriesPrefetch, TheDaysFirstTasksStandForItUntilItIsReadWhole)
{
    TestSupport::TempFolder folder;
    TestSupport::TestStore store(folder.file(QStringLiteral("default.store")));
    Platform::ManualClock clock(TestSupport::utc(2026, 3, 14, 15));
    const TaskCalendar::Day today =
        TaskCalendar::current().dayContaining(clock.now().toLocalTime());
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(today.startMs, Qt::UTC);
    for (int i = 0; i < WorkspaceQueries::firstDayTasksRead + 60; ++i) {
        IssueTask::Fields f;
        f.title = QStringLiteral("Tarefa %1").arg(i);
        f.createdAt = start.addSecs(-60 * (i / 2)); // in pairs, which the row orders
        f.scheduledDayKey = today.key;
        if (i % 9 == 4) // a start on another day wins over the day key
            f.scheduledAt = start.addDays(2);
        store.context().insert(std::make_unique<IssueTask>(f));
    }
    ASSERT_TRUE(store.context().save().ok());
    Store::ModelContext& plain = store.reopen();
    plain.setClock(clock);
    const QStringList expected = titles(WorkspaceQueries(plain).dayTasks(today));

    // A first frame that showed another page: Today then reads the whole day.
    {
        Store::ModelContext& later = store.reopen();
        later.setClock(clock);
        WorkspaceQueries::prefetchToday(later, WorkspaceQueries::TodayShown::list);
        WorkspaceQueries queries(later);
        QSignalSpy completed(&queries, &WorkspaceQueries::dayTasksCompleted);
        queries.completeDayTasks();
        const WorkspaceQueries::DayTasksSoFar whole = queries.dayTasksSoFar(today);
        EXPECT_TRUE(whole.whole);
        EXPECT_EQ(titles(whole.tasks), expected);
        EXPECT_EQ(completed.count(), 0);
    }

    // What happens between the first frame's rows and the rest of the day, and how many reads
    // ahead the day's fetches take: the first rows, and the rest when nothing dropped it.
    // The save of a task goes last: the file then holds one more.
    enum class Then {
        framePainted,
        otherRecordSaved,
        boardTookTheRead,
        dayReadWhole,
        everyTaskRead,
        dayTurned,
        taskSaved
    };
    for (const Then then :
         {Then::framePainted, Then::otherRecordSaved, Then::boardTookTheRead, Then::dayReadWhole,
          Then::everyTaskRead, Then::dayTurned, Then::taskSaved}) {
        SCOPED_TRACE(int(then));
        const QDateTime started = clock.now();
        Store::ModelContext& ahead = store.reopen();
        ahead.setClock(clock);
        WorkspaceQueries::prefetchToday(ahead, WorkspaceQueries::TodayShown::list);
        WorkspaceQueries queries(ahead);
        const WorkspaceQueries::DayTasksSoFar first = queries.dayTasksSoFar(today);
        EXPECT_FALSE(first.whole);
        EXPECT_GT(first.tasks.size(), WorkspaceQueries::firstDayTasksRead * 8 / 10);
        EXPECT_EQ(titles(first.tasks), expected.mid(0, first.tasks.size()));
        EXPECT_EQ(queries.dayTasksSoFar(today).tasks, first.tasks) << "held, not read again";

        QSignalSpy completed(&queries, &WorkspaceQueries::dayTasksCompleted);
        QStringList all = expected;
        if (then == Then::taskSaved) {
            IssueTask::Fields f;
            f.title = QStringLiteral("Nova");
            f.createdAt = start.addSecs(60);
            f.scheduledDayKey = today.key;
            ahead.insert(std::make_unique<IssueTask>(f));
            ASSERT_TRUE(ahead.save().ok());
            all.prepend(f.title);
            EXPECT_EQ(completed.count(), 1) << "at once";
        } else if (then == Then::dayReadWhole || then == Then::everyTaskRead ||
                   then == Then::dayTurned) {
            // A board read the day, every task was read, or the day ended: nothing more is
            // read for it.
            if (then == Then::dayReadWhole)
                EXPECT_EQ(titles(queries.dayTasks(today)), expected);
            else if (then == Then::everyTaskRead)
                EXPECT_EQ(queries.tasks().size(), WorkspaceQueries::firstDayTasksRead + 60);
            else
                clock.advance(24 * 3600);
            queries.completeDayTasks();
            EXPECT_EQ(completed.count(), 1) << "at once";
        } else {
            queries.completeDayTasks();
            if (then == Then::otherRecordSaved) {
                ahead.insert(std::make_unique<Project>())->setName(QStringLiteral("Casa"));
                ASSERT_TRUE(ahead.save().ok());
            }
            EXPECT_EQ(completed.count(), 0);
            EXPECT_EQ(queries.dayTasksSoFar(today).tasks, first.tasks) << "while the rest is read";
            if (then == Then::boardTookTheRead)
                EXPECT_EQ(titles(queries.dayTasks(today)), expected);
            EXPECT_TRUE(TestSupport::waitFor([&] { return !completed.isEmpty(); }));
            // The rest is there to take, unless a reader took it: then none is begun again.
            EXPECT_EQ(ahead.hasPrefetched(DayTaskQuery::descriptor(today)),
                      then != Then::boardTookTheRead);
        }
        TestSupport::deliverPostedEvents();
        EXPECT_EQ(completed.count(), 1);
        const WorkspaceQueries::DayTasksSoFar whole = queries.dayTasksSoFar(today);
        EXPECT_TRUE(whole.whole);
        EXPECT_EQ(titles(whole.tasks), all);
        const bool readAhead = then == Then::framePainted || then == Then::otherRecordSaved ||
                               then == Then::boardTookTheRead;
        EXPECT_EQ(ahead.prefetchesTaken(), readAhead ? 2 : 1) << "the read dropped is begun again";
        queries.completeDayTasks();
        TestSupport::deliverPostedEvents();
        EXPECT_EQ(completed.count(), 1) << "said once";
        clock.set(started);
    }
}

// Every task read ahead on a worker is what the window's list of tasks then holds, taken rather
// than read again, and its caller hears of it once, on a later turn; a save meanwhile drops the
// read, and the caller hears all the same, the tasks then read by the query itself. Once they
// are read, the caller hears at once.
TEST(WorkspaceQueriesPrefetch, EveryTaskReadAheadIsWhatTheWindowsTasksHold)
{
    TestSupport::TempFolder folder;
    TestSupport::TestStore store(folder.file(QStringLiteral("default.store")));
    const QDateTime start = TestSupport::utc(2026, 3, 14, 15);
    for (int i = 0; i < 40; ++i) {
        IssueTask::Fields f;
        f.title = QStringLiteral("Tarefa %1").arg(i);
        f.createdAt = start.addSecs(-60 * (i % 7) - i);
        store.context().insert(std::make_unique<IssueTask>(f));
    }
    ASSERT_TRUE(store.context().save().ok());
    const QStringList expected = titles(WorkspaceQueries(store.reopen()).tasks());
    ASSERT_EQ(expected.size(), 40);

    for (const bool savedMeanwhile : {false, true}) {
        SCOPED_TRACE(savedMeanwhile ? "a save meanwhile" : "nothing meanwhile");
        Store::ModelContext& ahead = store.reopen();
        WorkspaceQueries queries(ahead);
        int told = 0;
        queries.readTasksAhead([&told] { ++told; });
        EXPECT_EQ(told, 0);
        if (savedMeanwhile) {
            ahead.insert(std::make_unique<Project>())->setName(QStringLiteral("Casa"));
            ASSERT_TRUE(ahead.save().ok());
        }
        ASSERT_TRUE(TestSupport::waitFor([&told] { return told > 0; }));
        TestSupport::deliverPostedEvents();
        EXPECT_EQ(told, 1);
        EXPECT_EQ(ahead.prefetchesTaken(), savedMeanwhile ? 0 : 1);
        EXPECT_EQ(titles(queries.tasks()), expected);

        queries.readTasksAhead([&told] { ++told; });
        EXPECT_EQ(told, 2) << "read already: at once";
        EXPECT_EQ(ahead.prefetchesTaken(), savedMeanwhile ? 0 : 1) << "nothing read again";
    }
}
