// What the window's first frame shows of today is read from today's tasks alone, and it is what
// a read of every task shows: the Today list, its board and timeline, the timer menu's tasks and
// the paused task, on the sample workspace and on days of overdue, planned, timed and finished
// tasks, in São Paulo and in Tokyo, on a store file opened afresh and read ahead as at a start.
// Of a day of many tasks, the first frame lists the first and then, once painted, all.
#include "Activity/ManualTrackerControlState.h"
#include "ActivityScreens/Demo/DemoDataSeeding.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Tasks/DayTaskQuery.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContext.h"
#include "ScopedEnvironment.h"
#include "Screens/WorkspaceQueries.h"
#include "Tasks/List/TaskListContents.h"
#include "Tasks/List/TaskListPageModel.h"
#include "TempFolder.h"
#include "TestScreenHost.h"
#include "TestStore.h"
#include "TestTime.h"
#include "TestWait.h"

#include <QSignalSpy>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using TestSupport::utc;

QStringList idsOf(const QList<IssueTask*>& tasks)
{
    QStringList ids;
    for (const IssueTask* task : tasks)
        ids << task->stableID();
    return ids;
}

// What the first frame shows of today.
struct TodayContent {
    QStringList firstList; // before the window says its first frame is painted
    bool relisted = false;
    QStringList list;
    QStringList board;
    QStringList searched;
    QStringList timerMenu;
    QStringList dayTasks;
};

// Tasks planned by day and by start around 11 March 2026 (UTC), open and finished, finished on
// and around it, overdue, due without a plan, a calendar mirror and a blocked task.
void fillDays(Store::ModelContext& context)
{
    int serial = 0;
    const auto add = [&](IssueTask::Fields fields) {
        fields.title = QStringLiteral("Tarefa %1").arg(++serial);
        fields.createdAt = utc(2026, 3, 1, 9).addSecs(serial * 60);
        return context.insert(std::make_unique<IssueTask>(fields));
    };
    const QString open = rawValue(TaskStatus::today);
    const QString done = rawValue(TaskStatus::completed);
    for (const char* day : {"2026-03-01", "2026-03-09", "2026-03-10", "2026-03-11", "2026-03-12"}) {
        for (const QString& status : {open, done}) {
            IssueTask::Fields fields;
            fields.scheduledDayKey = QString::fromLatin1(day);
            fields.statusRawValue = status;
            add(fields);
        }
    }
    for (const QDateTime& start :
         {utc(2026, 3, 10, 2, 59), utc(2026, 3, 10, 14), utc(2026, 3, 11, 1),
          utc(2026, 3, 11, 3, 30), utc(2026, 3, 11, 14, 59), utc(2026, 3, 11, 16),
          utc(2026, 3, 12, 2, 59)}) {
        for (const QString& status : {open, done}) {
            IssueTask::Fields fields;
            fields.scheduledAt = start;
            fields.plannedDurationSeconds = 1800;
            fields.statusRawValue = status;
            add(fields);
        }
    }
    for (const QDateTime& finished :
         {utc(2026, 3, 10, 2, 59), utc(2026, 3, 10, 20), utc(2026, 3, 11, 2), utc(2026, 3, 11, 5),
          utc(2026, 3, 11, 15, 30)}) {
        for (const char* day : {"", "2026-03-09", "2026-03-11"}) {
            IssueTask::Fields fields;
            fields.scheduledDayKey = QString::fromLatin1(day);
            fields.statusRawValue = done;
            fields.completedAt = finished;
            add(fields);
        }
        // Finished once, open again.
        IssueTask::Fields reopened;
        reopened.completedAt = finished;
        add(reopened);
    }
    IssueTask::Fields dueToday;
    dueToday.dueAt = utc(2026, 3, 11, 12);
    dueToday.statusRawValue = open;
    add(dueToday);
    add({});
    IssueTask::Fields mirror;
    mirror.scheduledDayKey = QStringLiteral("2026-03-11");
    mirror.sourceLink = QStringLiteral("ovvelmo://calendar/evento-1");
    add(mirror);
    IssueTask::Fields blocked;
    blocked.scheduledDayKey = QStringLiteral("2026-03-11");
    blocked.blockedBy = add({});
    add(blocked);
    ASSERT_TRUE(context.save().ok());
}

class TodayFirstFrameContentTest : public ::testing::TestWithParam<const char*> {
protected:
    TodayFirstFrameContentTest() { store.context().setClock(clock); }

    // Read as the first frame reads it: from a context that has loaded nothing yet.
    TodayContent firstFrame()
    {
        Store::ModelContext& context = store.reopen();
        context.setClock(clock);
        WorkspaceQueries::prefetchToday(context, WorkspaceQueries::TodayShown::list);
        TestSupport::TestScreenHost host(context);
        host.setSelectedFilter(TaskFilter(TaskFilter::Kind::today));
        TaskListPageModel page(host);
        page.show(TaskFilter(TaskFilter::Kind::today));
        TodayContent shown;
        shown.firstList = idsOf(page.tasks());
        QSignalSpy relisted(&page, &TaskListPageModel::tasksChanged);
        host.queries().completeDayTasks();
        const TaskCalendar calendar = TaskCalendar::current();
        const QDateTime now = clock.now().toLocalTime();
        // Still only the first while the rest of the day is read ahead, and then that read.
        const bool partial = !host.queries().dayTasksSoFar(calendar.dayContaining(now)).whole;
        if (partial)
            EXPECT_TRUE(TestSupport::waitFor([&] { return !relisted.isEmpty(); }));
        TestSupport::deliverPostedEvents();
        shown.relisted = !relisted.isEmpty();
        shown.list = idsOf(page.tasks());
        if (partial)
            EXPECT_EQ(context.prefetchesTaken(), 2);
        shown.board = idsOf(page.dayTasks());
        host.setTaskSearchText(QStringLiteral("1"));
        shown.searched = idsOf(page.tasks());
        const QList<IssueTask*>& day = host.queries().dayTasks(calendar.dayContaining(now));
        shown.timerMenu = idsOf(ManualTrackerControlState::tasksForToday(day, calendar, now));
        shown.dayTasks = idsOf(day);
        return shown;
    }

    // The same from every task.
    TodayContent fromEveryTask()
    {
        Store::ModelContext& context = store.reopen();
        context.setClock(clock);
        TestSupport::TestScreenHost host(context);
        const QList<IssueTask*>& tasks = host.queries().tasks();
        const TaskCalendar calendar = TaskCalendar::current();
        const QDateTime now = clock.now().toLocalTime();
        const TaskFilter today(TaskFilter::Kind::today);
        TodayContent shown;
        shown.list = idsOf(TaskListContents::visibleTasks(tasks, today, {}, {}, calendar, now));
        shown.board = idsOf(TaskListContents::todayPageTasks(tasks, {}, {}, calendar, now));
        shown.searched = idsOf(
            TaskListContents::visibleTasks(tasks, today, QStringLiteral("1"), {}, calendar, now));
        shown.timerMenu = idsOf(ManualTrackerControlState::tasksForToday(tasks, calendar, now));
        const TaskCalendar::Day day = calendar.dayContaining(now);
        QList<IssueTask*> ofDay;
        for (IssueTask* task : tasks)
            if (DayTaskQuery::isOfDay(*task, day))
                ofDay << task;
        shown.dayTasks = idsOf(ofDay);
        return shown;
    }

    void expectTheSameContent()
    {
        const TodayContent shown = firstFrame();
        const TodayContent expected = fromEveryTask();
        // The first frame may list only the first tasks, as many as fill a screen.
        EXPECT_EQ(shown.firstList, expected.list.mid(0, shown.firstList.size()));
        EXPECT_GE(shown.firstList.size(), std::min<qsizetype>(100, expected.list.size()));
        EXPECT_EQ(shown.relisted, shown.firstList.size() < expected.list.size());
        EXPECT_EQ(shown.list, expected.list);
        EXPECT_EQ(shown.board, expected.board);
        EXPECT_EQ(shown.searched, expected.searched);
        EXPECT_EQ(shown.timerMenu, expected.timerMenu);
        EXPECT_EQ(shown.dayTasks, expected.dayTasks);
        EXPECT_FALSE(expected.board.isEmpty());
    }

    TestSupport::ScopedEnvironment zone{"TZ", GetParam()};
    TestSupport::TempFolder folder;
    TestSupport::TestStore store{folder.file(QStringLiteral("today.store"))};
    Platform::ManualClock clock{utc(2026, 3, 11, 2, 30)};
};

TEST_P(TodayFirstFrameContentTest, ADayOfPlannedTimedAndFinishedTasksShowsAsFromEveryTask)
{
    fillDays(store.context());
    // Late evening in São Paulo and midday in Tokyo; then midday in São Paulo and past midnight
    // in Tokyo.
    for (const QDateTime& now : {utc(2026, 3, 11, 2, 30), utc(2026, 3, 11, 15, 30)}) {
        SCOPED_TRACE(now.toString(Qt::ISODate).toStdString());
        clock.set(now);
        expectTheSameContent();
    }
}

// More tasks than the first frame reads: planned by day, some with a start on another day
// (which wins), finished today, calendar mirrors, created in pairs at one instant.
TEST_P(TodayFirstFrameContentTest, ADayOfMoreTasksThanAScreenListsItsFirstThenAll)
{
    clock.set(utc(2026, 3, 11, 12)); // 11 March in São Paulo and in Tokyo
    const QString today = QStringLiteral("2026-03-11");
    for (int i = 0; i < 320; ++i) {
        IssueTask::Fields fields;
        fields.title = QStringLiteral("Tarefa %1").arg(i);
        fields.createdAt = utc(2026, 3, 1, 9).addSecs(60 * (i / 2));
        fields.scheduledDayKey = today;
        if (i % 7 == 3)
            fields.scheduledAt = utc(2026, 3, 13, 12);
        if (i % 11 == 5) {
            fields.statusRawValue = rawValue(TaskStatus::completed);
            fields.completedAt = utc(2026, 3, 11, 11);
        }
        if (i % 13 == 0)
            fields.sourceLink = QStringLiteral("ovvelmo://calendar/evento-%1").arg(i);
        store.context().insert(std::make_unique<IssueTask>(fields));
    }
    ASSERT_TRUE(store.context().save().ok());
    const TodayContent shown = firstFrame();
    EXPECT_LT(shown.firstList.size(), fromEveryTask().list.size()) << "only the first at first";
    expectTheSameContent();
}

TEST_P(TodayFirstFrameContentTest, TheSampleWorkspaceShowsAsFromEveryTask)
{
    ASSERT_EQ(DemoDataSeeding(store.context()).seedDemoData().saveErrorMessage, std::nullopt);
    expectTheSameContent();
}

TEST_P(TodayFirstFrameContentTest, ThePausedTaskIsFoundBeforeEveryTaskIsRead)
{
    fillDays(store.context());
    QString later;
    for (IssueTask* task : store.context().fetch(Store::FetchDescriptor<IssueTask>{}))
        if (task->scheduledDayKey() == QStringLiteral("2026-03-12"))
            later = task->stableID();
    ASSERT_FALSE(later.isEmpty());
    TestSupport::TestScreenHost host(store.reopen());
    IssueTask* paused = host.queries().task(later);
    ASSERT_NE(paused, nullptr);
    EXPECT_EQ(paused->stableID(), later);
    EXPECT_EQ(host.queries().task(QStringLiteral("nenhuma")), nullptr);
    EXPECT_TRUE(host.queries().tasks().contains(paused)) << "the same record the list holds";
    EXPECT_EQ(host.queries().task(later), paused);
}

INSTANTIATE_TEST_SUITE_P(Zones, TodayFirstFrameContentTest,
                         ::testing::Values("America/Sao_Paulo", "Asia/Tokyo"));

} // namespace
