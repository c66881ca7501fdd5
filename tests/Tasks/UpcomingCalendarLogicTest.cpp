// The planner's calendar rules on a real store's tasks: the days of each mode, which tasks are
// open for planning, how tasks, meetings and routine occurrences become entries, the shared
// day-column scale and the overlap ranks.
#include "Tasks/Upcoming/UpcomingCalendarLogic.h"
#include "Model/Routines/Routine.h"
#include "Model/Routines/RoutinePendingSource.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/SavedListSums.h"
#include "Tasks/Upcoming/UpcomingTimelineDraftLogic.h"
#include "Tasks/Upcoming/UpcomingTimelineScale.h"
#include "TempFolder.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"
#include "Timeline/RoutineSchedule.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

using TestSupport::inSaoPaulo;
using TestSupport::inSaoPauloMarch2026;
using TestSupport::saoPauloCalendar;

// Takes a year, a month and a day, while inSaoPauloMarch2026 takes a day of that one month, an
// hour and, where given, a minute.
constexpr auto midnight = TestSupport::midnightInSaoPaulo;

// Sets only the id and the two ends, so the kind, the creation time and the all-day flag keep
// their defaults. Tests that need more, such as the overlap ranks, fill the fields in afterwards.
UpcomingCalendarItem timed(const QString& id, const QDateTime& start, const QDateTime& end)
{
    UpcomingCalendarItem item;
    item.id = id;
    item.start = start;
    item.end = end;
    return item;
}

TEST(UpcomingCalendarLogicTest, TheModesNeverShowTodayAndFollowTheAnchorFromTomorrow)
{
    // Today is 10 March, so the earliest day that may be shown is 11 March. The hour in the
    // afternoon makes sure the days are counted from dates and not from 24 hours after now.
    const QDateTime now = inSaoPauloMarch2026(10, 15);
    struct Case {
        const char* name;
        UpcomingCalendarMode mode;
        QDateTime anchor;
        QDateTime first;
        qsizetype count;
    };
    // The two-day mode ignores its anchor of 25 March. The week moves an anchor of 1 March up to
    // tomorrow but keeps one of 20 March, dropping its 09:00 so that the column starts at
    // midnight. The month's 31 days run from 11 March through 10 April.
    const Case cases[] = {
        {"two days whatever the anchor", UpcomingCalendarMode::twoDays, inSaoPauloMarch2026(25, 9),
         midnight(2026, 3, 11), 2},
        {"a week anchored in the past", UpcomingCalendarMode::week, inSaoPauloMarch2026(1, 9),
         midnight(2026, 3, 11), 7},
        {"a week ten days ahead", UpcomingCalendarMode::week, inSaoPauloMarch2026(20, 9),
         midnight(2026, 3, 20), 7},
        {"a month from tomorrow", UpcomingCalendarMode::month, now, midnight(2026, 3, 11), 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QDateTime> days =
            UpcomingCalendarLogic::days(c.mode, c.anchor, now, saoPauloCalendar);
        // Stops here on a wrong count, since first() may not be called on an empty list.
        ASSERT_EQ(days.size(), c.count);
        EXPECT_EQ(days.first(), c.first);
    }
    // The mode that shows all has no day columns, and its empty list is how callers can tell it
    // from the others.
    EXPECT_TRUE(UpcomingCalendarLogic::days(UpcomingCalendarMode::all, now, now, saoPauloCalendar)
                    .isEmpty());
}

// After a day whose midnight the clocks skipped (it began at 01:00), the shown days still begin
// at their own midnight.
TEST(UpcomingCalendarLogicTest, EveryShownDayBeginsAtItsMidnightAfterADayThatBeganLater)
{
    // On 4 November 2018 São Paulo went from 00:00 straight to 01:00. Now is noon of that day, so
    // the first shown day is the 5th.
    const QDateTime now(QDate(2018, 11, 4), QTime(12, 0), TestSupport::saoPaulo);
    // Checks the time zone data before anything else: if it lacked this clock change, the rest of
    // the test would pass without having exercised it.
    ASSERT_EQ(QDate(2018, 11, 4).startOfDay(TestSupport::saoPaulo).time(), QTime(1, 0));
    for (const UpcomingCalendarMode mode :
         {UpcomingCalendarMode::twoDays, UpcomingCalendarMode::week, UpcomingCalendarMode::month}) {
        SCOPED_TRACE(int(mode));
        const QList<QDateTime> days = UpcomingCalendarLogic::days(mode, now, now, saoPauloCalendar);
        ASSERT_FALSE(days.isEmpty());
        EXPECT_EQ(days.first(), midnight(2018, 11, 5));
        // Asks the calendar for the start of the day that holds each result. A day that had
        // inherited the 01:00 of 4 November would hold a start one hour earlier than itself and
        // fail here, while a comparison of dates alone would let it through.
        for (const QDateTime& day : days)
            EXPECT_EQ(day.toMSecsSinceEpoch(), saoPauloCalendar.dayContaining(day).startMs)
                << day.toString(Qt::ISODate).toStdString();
    }
}

// When tomorrow is the day whose midnight the clocks skipped, it begins at 01:00 and the days
// after it at their own midnight again.
TEST(UpcomingCalendarLogicTest, TheDaysAfterADayThatBeganLaterBeginAtTheirMidnight)
{
    // Noon of the day before the skipped midnight, so here the odd day is itself the first column
    // and not the day the count starts from.
    const QDateTime now(QDate(2018, 11, 3), QTime(12, 0), TestSupport::saoPaulo);
    // The first instant of 4 November. There is no 00:00 on that date in this zone, so the
    // expected value has to be written as 01:00.
    const QDateTime skipped(QDate(2018, 11, 4), QTime(1, 0), TestSupport::saoPaulo);
    for (const UpcomingCalendarMode mode :
         {UpcomingCalendarMode::twoDays, UpcomingCalendarMode::week, UpcomingCalendarMode::month}) {
        SCOPED_TRACE(int(mode));
        const QList<QDateTime> days = UpcomingCalendarLogic::days(mode, now, now, saoPauloCalendar);
        ASSERT_GE(days.size(), 2);
        // The first two days are compared with fixed instants, because the loop below takes its
        // expectation from the calendar itself and would not notice a wrong date.
        EXPECT_EQ(days[0], skipped);
        EXPECT_EQ(days[1], midnight(2018, 11, 5));
        for (const QDateTime& day : days)
            EXPECT_EQ(day.toMSecsSinceEpoch(), saoPauloCalendar.dayContaining(day).startMs)
                << day.toString(Qt::ISODate).toStdString();
    }
}

// Gives each test a store of its own, a builder of records that writes to it and one fixed now.
// The store is declared before the records because they are constructed from it and must be
// destroyed first.
class UpcomingTasksTest : public ::testing::Test {
protected:
    // A day key without a start makes a task for a whole day, a start makes a timed one, and
    // neither leaves it unscheduled. The default status is one that counts as open, so a test
    // passes a status only when the status is what it checks.
    IssueTask* task(const QString& title, const QString& dayKey,
                    std::optional<QDateTime> start = std::nullopt,
                    const QString& status = QStringLiteral("Proximos"))
    {
        IssueTask::Fields fields = records.taskFields(title);
        fields.scheduledDayKey = dayKey;
        fields.scheduledAt = start;
        fields.statusRawValue = status;
        return records.task(fields);
    }

    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, inSaoPauloMarch2026(1, 8)};
    // Tuesday 10 March 2026 at 15:00 in São Paulo, so today is the 10th and the two-day mode shows
    // the 11th and 12th.
    const QDateTime now = inSaoPauloMarch2026(10, 15);
};

// The tasks are created out of date order on purpose: it shows that eligibility keeps the order it
// was given and that only the dated list is sorted.
TEST_F(UpcomingTasksTest, OnlyOpenTasksOutsideTodayArePlannedAndTheDatedOnesAreOrderedByDate)
{
    IssueTask* done = task(QStringLiteral("feita"), QStringLiteral("2026-03-16"), std::nullopt,
                           QStringLiteral("Concluidos"));
    // A status the planner does not know is treated as open, so the task stays visible instead of
    // disappearing from planning.
    IssueTask* oddStatus = task(QStringLiteral("estado estranho"), QString(), std::nullopt,
                                QStringLiteral("Arquivada"));
    // Still today in São Paulo although it is already 02:30 on the 11th in UTC, so the day has to
    // be taken in the calendar's zone. The task ten minutes past midnight below is the other side
    // of the same boundary.
    IssueTask* lateToday =
        task(QStringLiteral("hoje tarde"), QString(), inSaoPauloMarch2026(10, 23, 30));
    IssueTask* justAfter =
        task(QStringLiteral("logo depois"), QString(), inSaoPauloMarch2026(11, 0, 10));
    IssueTask* todayByDay = task(QStringLiteral("hoje"), QStringLiteral("2026-03-10"));
    IssueTask* afterTomorrow =
        task(QStringLiteral("depois de amanhã"), QStringLiteral("2026-03-12"));
    IssueTask* tomorrowMorning =
        task(QStringLiteral("amanhã cedo"), QString(), inSaoPauloMarch2026(11, 8));
    IssueTask* yesterday = task(QStringLiteral("ontem"), QStringLiteral("2026-03-09"));
    // In UTC this is 02:30 on the 10th, which would wrongly count as today and drop the task. In
    // the calendar's zone it belongs to the 9th and stays.
    IssueTask* lastNight =
        task(QStringLiteral("ontem à noite"), QString(), inSaoPauloMarch2026(9, 23, 30));
    // A well-formed key for a date that does not exist. It cannot be placed on a day, so the task
    // is listed with the unscheduled ones rather than lost or moved to a nearby date.
    IssueTask* impossible = task(QStringLiteral("30 de fevereiro"), QStringLiteral("2026-02-30"));
    const QList<IssueTask*> all{done,          oddStatus,       lateToday, justAfter, todayByDay,
                                afterTomorrow, tomorrowMorning, yesterday, lastNight, impossible};

    const QList<IssueTask*> eligible =
        UpcomingCalendarLogic::eligibleTasks(all, now, saoPauloCalendar);
    // Three of the ten are left out: the completed one and the two that fall on today, one by its
    // day key and one by its time. The other seven keep their input order.
    EXPECT_EQ(eligible, (QList<IssueTask*>{oddStatus, justAfter, afterTomorrow, tomorrowMorning,
                                           yesterday, lastNight, impossible}));
    EXPECT_EQ(UpcomingCalendarLogic::unscheduled(eligible),
              (QList<IssueTask*>{oddStatus, impossible}));
    // The days left behind come first: their tasks are still open.
    EXPECT_EQ(UpcomingCalendarLogic::dated(eligible, saoPauloCalendar),
              (QList<IssueTask*>{yesterday, lastNight, justAfter, tomorrowMorning, afterTomorrow}));
}

TEST_F(UpcomingTasksTest, ATaskLastsItsPlanThenItsEstimateThenHalfAnHour)
{
    // A task with only a day covers that whole day, from its midnight to the next. On 20 March
    // 2026 this is 86400 seconds, as São Paulo has no clock change then.
    IssueTask* day = task(QStringLiteral("dia"), QStringLiteral("2026-03-20"));
    IssueTask* planned = task(QStringLiteral("planejada"), QString(), inSaoPauloMarch2026(11, 9));
    // One hour, and the entry reports that the length came from the plan. The source is checked
    // along with the seconds because the length alone does not say where it came from.
    planned->setPlannedDurationSeconds(3600);
    IssueTask* estimated = task(QStringLiteral("estimada"), QString(), inSaoPauloMarch2026(11, 9));
    estimated->setOriginalEstimateSeconds(2700);
    // With no length of its own it gets 1800 seconds and the source unspecified, which keeps the
    // fallback distinguishable from a real half-hour estimate.
    IssueTask* bare = task(QStringLiteral("sem duração"), QString(), inSaoPauloMarch2026(11, 9));
    struct Case {
        IssueTask* task;
        QDateTime start;
        qint64 seconds;
        bool allDay;
        UpcomingCalendarDurationSource source;
    };
    using Source = UpcomingCalendarDurationSource;
    const Case cases[] = {
        {day, midnight(2026, 3, 20), 86400, true, Source::unspecified},
        {planned, inSaoPauloMarch2026(11, 9), 3600, false, Source::planned},
        {estimated, inSaoPauloMarch2026(11, 9), 2700, false, Source::estimated},
        {bare, inSaoPauloMarch2026(11, 9), 1800, false, Source::unspecified},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task->title().toStdString());
        const auto item = UpcomingCalendarLogic::calendarItem(*c.task, saoPauloCalendar);
        ASSERT_TRUE(item);
        // The prefix keeps a task's id apart from those of meetings and routines in the shared
        // list, where it also decides the order of entries with the same start.
        EXPECT_EQ(item->id, QStringLiteral("task:") + c.task->stableID());
        EXPECT_EQ(item->start, c.start);
        EXPECT_EQ(item->start.secsTo(item->end), c.seconds);
        EXPECT_EQ(item->isAllDay, c.allDay);
        EXPECT_EQ(item->durationSource, c.source);
        EXPECT_EQ(item->createdAt, c.task->createdAt());
    }
    // With neither a day nor a start there is nothing to place on a calendar, so the result is
    // empty instead of an entry with an invalid date.
    EXPECT_FALSE(UpcomingCalendarLogic::calendarItem(*task(QStringLiteral("nada"), QString()),
                                                     saoPauloCalendar));
}

// A timed task without a plan of its own lasts what its checklist's items add up to (one below
// zero as none) as the file holds them once read back, and as each unsaved change leaves them:
// the sums are read from the file unless a checklist item waits to be saved.
TEST(UpcomingChecklistLengthTest, ATaskLastsItsChecklistAsSavedAndAsEditedSince)
{
    // Declared before the store so that it is destroyed after it, when the store no longer uses
    // the file inside. The test needs a store on disk because it closes and reads it back.
    TestSupport::TempFolder folder;
    TestSupport::TestStore store(folder.file(QStringLiteral("tarefas.store")));
    const QDateTime now = inSaoPauloMarch2026(10, 15);
    const QDateTime start = inSaoPauloMarch2026(11, 9);
    TestSupport::TestRecords records{store, inSaoPauloMarch2026(1, 8)};
    // Creates a task at 09:00 on 11 March with one checklist item for each number in the list,
    // titled Passo 1, Passo 2 and so on. It serves both before the reopen and, for the unsaved
    // changes, after it.
    const auto timedTask = [&records, &start](const QString& title, qint64 ownEstimate,
                                              QList<qint64> checklist) {
        IssueTask::Fields fields = records.taskFields(title);
        fields.scheduledAt = start;
        fields.statusRawValue = QStringLiteral("Proximos");
        fields.originalEstimateSeconds = ownEstimate;
        IssueTask* task = records.task(fields);
        for (int i = 0; i < checklist.size(); ++i) {
            TaskChecklistItem::Fields item;
            item.title = QStringLiteral("Passo %1").arg(i + 1);
            item.sortOrder = i;
            item.task = task;
            item.originalEstimateSeconds = checklist[i];
            // The item goes into the context that holds its task, so the two belong together
            // whichever context is current when the helper runs.
            task->modelContext()->insert(std::make_unique<TaskChecklistItem>(item));
        }
        return task;
    };
    // Adds up to 1800: 1200, nothing for the -60, and 600. Had the negative value been subtracted,
    // the sum would be 1740. The total equals the half-hour fallback, so it is the source,
    // estimated, that tells the two apart.
    timedTask(QStringLiteral("lista"), 0, {1200, -60, 600});
    // The task's own 2700 wins over the 600 of its checklist; the two are not added.
    timedTask(QStringLiteral("própria"), 2700, {600});
    // A checklist without any positive time counts as no estimate at all: 0 and -300 give nothing,
    // and the task falls back to 1800 seconds with the source unspecified.
    timedTask(QStringLiteral("lista vazia de tempo"), 0, {0, -300});
    timedTask(QStringLiteral("sem lista"), 0, {});
    ASSERT_TRUE(store.context().save().ok());
    using Lengths = QMap<QString, std::pair<qint64, UpcomingCalendarDurationSource>>;
    // Runs the planner on what the store holds at the moment of the call and maps each title to
    // its length and source. It asks the store for the context each time, so it follows a reopen,
    // and it relies on titles being unique.
    const auto lengths = [&store, &now] {
        UpcomingCalendarLogic::Inputs inputs;
        inputs.tasks = store.context().fetch<IssueTask>();
        inputs.days =
            UpcomingCalendarLogic::days(UpcomingCalendarMode::twoDays, now, now, saoPauloCalendar);
        // Limits the tasks to the shown days, here 11 and 12 March. The tasks of this test all
        // start on the 11th and so remain in the result.
        inputs.tasksOfTheDaysOnly = true;
        Lengths found;
        for (const UpcomingCalendarItem& item :
             UpcomingCalendarLogic::items(inputs, now, saoPauloCalendar))
            found.insert(item.title, {item.start.secsTo(item.end), item.durationSource});
        return found;
    };
    using Source = UpcomingCalendarDurationSource;
    const auto estimated = [](qint64 seconds) { return std::pair(seconds, Source::estimated); };
    const auto unspecified = std::pair(qint64(1800), Source::unspecified);
    // The full expected map, in which only the length of the task with the summed checklist
    // varies. Comparing whole maps also catches a change that leaks into another task or makes one
    // vanish.
    const auto lengthsWith = [&](qint64 ofTheList) {
        return Lengths{{QStringLiteral("lista"), estimated(ofTheList)},
                       {QStringLiteral("própria"), estimated(2700)},
                       {QStringLiteral("lista vazia de tempo"), unspecified},
                       {QStringLiteral("sem lista"), unspecified}};
    };
    // Gives a context that has to load from the file. Nothing created before is used from here on:
    // tasks and items are looked up again, since earlier pointers belong to the previous context.
    Store::ModelContext& context = store.reopen();
    // Keeps each change below pending until it is rolled back. An automatic save in between would
    // put it into the file, and both the check on where sums are read and the rollback would lose
    // their meaning.
    context.setAutosaveEnabled(false);
    // Finds by the current title, including an unsaved one, and gives null when there is none. The
    // callers use the result without a check, so they may only ask for titles that exist at that
    // point.
    const auto taskTitled = [&context](const QString& title) -> IssueTask* {
        for (IssueTask* task : context.fetch<IssueTask>())
            if (task->title() == title)
                return task;
        return nullptr;
    };
    // Picks an item by its estimate, which works because the three values of the checklist, 1200,
    // -60 and 600, differ from each other.
    const auto itemOf = [](IssueTask* task, qint64 estimate) -> TaskChecklistItem* {
        for (TaskChecklistItem* item : task->checklistItems())
            if (item->originalEstimateSeconds() == estimate)
                return item;
        return nullptr;
    };
    // Tells whether the sums can be taken from the file: savedListSums gives no value when they
    // cannot. It asks for one task's row only, which is enough, because a pending checklist item
    // of another task also makes the answer empty.
    const auto readFromTheFile = [&context, &taskTitled] {
        return Store::savedListSums(context, TaskChecklistItem::entity(), QStringLiteral("task"),
                                    QStringLiteral("originalEstimateSeconds"),
                                    {taskTitled(QStringLiteral("lista"))->rowId()})
            .has_value();
    };
    {
        SCOPED_TRACE("read back from the file");
        // The starting point for the changes below: with nothing pending the sum comes from the
        // file and gives the same 1800 as computed above.
        EXPECT_TRUE(readFromTheFile());
        EXPECT_EQ(lengths(), lengthsWith(1800));
    }
    // One pending change: how to make it, the lengths it must lead to and whether the sums may
    // still come from the file with it pending.
    struct Unsaved {
        const char* change;
        std::function<void()> make;
        Lengths expected;
        bool fromTheFile;
    };
    // The changes are stored as functions and run later, one by one, while the expected maps are
    // built right here by lambdas called in place. Those lambdas therefore must not depend on the
    // store's state.
    const std::vector<Unsaved> unsaved{
        {"another task's title",
         [&] { taskTitled(QStringLiteral("sem lista"))->setTitle(QStringLiteral("sem lista!")); },
         [&] {
             // The rename moves an entry to a new key: take removes the old title and hands its
             // value to the insert. The change touches a task, not a checklist item, so the file
             // remains a valid source of the sums.
             Lengths expected = lengthsWith(1800);
             expected.insert(QStringLiteral("sem lista!"),
                             expected.take(QStringLiteral("sem lista")));
             return expected;
         }(),
         true},
        {"a new task without a checklist", [&] { timedTask(QStringLiteral("nova"), 0, {}); },
         [&] {
             // The new task is itself unsaved, yet it has no checklist item, so nothing in the
             // file's sums is out of date. It gets the fallback length.
             Lengths expected = lengthsWith(1800);
             expected.insert(QStringLiteral("nova"), unspecified);
             return expected;
         }(),
         true},
        {"a new task with a checklist",
         [&] {
             // The pending items add up to 900 and exist only in memory. The file knows nothing of
             // them, so the sums have to be computed from the loaded items for this pass.
             timedTask(QStringLiteral("nova"), 0, {600, 300});
         },
         [&] {
             Lengths expected = lengthsWith(1800);
             expected.insert(QStringLiteral("nova"), estimated(900));
             return expected;
         }(),
         false},
        {"an item's estimate",
         [&] {
             // Leaves 300, nothing for the -60, and 600, together 900. The file still says 1200
             // for this item, so reading it would give the old 1800.
             itemOf(taskTitled(QStringLiteral("lista")), 1200)->setOriginalEstimateSeconds(300);
         },
         lengthsWith(900), false},
        {"an item removed",
         [&] { context.remove(itemOf(taskTitled(QStringLiteral("lista")), 600)); },
         lengthsWith(1200), false},
        {"an item moved to another task",
         [&] {
             // Changes two sums at once: the source task drops to 600, and the target, which had
             // the fallback, gets 1200 with the source estimated.
             itemOf(taskTitled(QStringLiteral("lista")), 1200)
                 ->setTask(taskTitled(QStringLiteral("sem lista")));
         },
         [&] {
             Lengths expected = lengthsWith(600);
             expected.insert(QStringLiteral("sem lista"), estimated(1200));
             return expected;
         }(),
         false},
        {"the task's own estimate",
         [&] { taskTitled(QStringLiteral("lista"))->setOriginalEstimateSeconds(4500); },
         lengthsWith(4500), true},
    };
    // Each change starts from the saved state, because the previous one was rolled back. The items
    // and tasks are looked up inside the change, so they are found afresh each time.
    for (const Unsaved& change : unsaved) {
        SCOPED_TRACE(change.change);
        change.make();
        // Asked while the change is pending. The lookup inside goes by the title lista, so a
        // change in this table must not rename that task.
        EXPECT_EQ(readFromTheFile(), change.fromTheFile);
        EXPECT_EQ(lengths(), change.expected);
        // Drops the pending change without saving. The check that follows makes sure the lengths
        // return to 1800 and that no sum from the pending state is kept.
        context.rollback();
        EXPECT_EQ(lengths(), lengthsWith(1800));
    }
    // Follows the three items already there, whose sort orders are 0 to 2. Its 900 raises the sum
    // from 1800 to 2700, which must hold in three states: pending, saved and read back.
    TaskChecklistItem::Fields added;
    added.title = QStringLiteral("Passo 4");
    added.sortOrder = 3;
    added.task = taskTitled(QStringLiteral("lista"));
    added.originalEstimateSeconds = 900;
    context.insert(std::make_unique<TaskChecklistItem>(added));
    {
        SCOPED_TRACE("an item added, not saved yet");
        EXPECT_EQ(lengths(), lengthsWith(2700));
    }
    ASSERT_TRUE(context.save().ok());
    {
        SCOPED_TRACE("saved");
        EXPECT_EQ(lengths(), lengthsWith(2700));
    }
    // From here on only the helper for the lengths is used, as it asks the store for its context.
    // The other helpers hold on to the context from the earlier reopen.
    store.reopen();
    {
        SCOPED_TRACE("saved and read back");
        EXPECT_EQ(lengths(), lengthsWith(2700));
    }
}

// A shown day ends where the next day begins, also when its own midnight was skipped or
// repeated: a task starting a minute before is on it, one starting then is not.
TEST_F(UpcomingTasksTest, TheShownDaysEndWhereTheNextDayBeginsOnEveryClockChange)
{
    struct Case {
        const char* zone;
        QDate day;
    };
    // A fixed 24 hours would fail in both directions. On the 25-hour day it would end the column
    // an hour early and miss the task a minute before the end, and on the 23-hour day it would
    // reach an hour into the next day and take in the task that starts there.
    const Case cases[] = {
        {"UTC", QDate(2026, 3, 20)},
        {"Asia/Tokyo", QDate(2026, 3, 20)},
        {"America/Sao_Paulo", QDate(2018, 11, 4)}, // begins at 01:00
        {"America/Sao_Paulo", QDate(2019, 2, 16)}, // ends with 23:00 again
        {"Pacific/Auckland", QDate(2026, 4, 5)},   // 25 hours
        {"Pacific/Auckland", QDate(2026, 9, 27)},  // 23 hours
    };
    for (const Case& c : cases) {
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid()) << c.zone;
        SCOPED_TRACE(std::string(c.zone) + " " + c.day.toString(Qt::ISODate).toStdString());
        const TaskCalendar calendar(zone, Qt::Sunday);
        // The first instant of the next date in the zone, which startOfDay finds even where
        // midnight is missing. Both tasks and the expected cut are measured from it.
        const QDateTime next = c.day.addDays(1).startOfDay(zone);
        // Makes the titles differ between cases, since the tasks of all the cases pile up in the
        // fixture's one store.
        const QString tag = QString::fromLatin1(c.zone) + c.day.toString(Qt::ISODate);
        UpcomingCalendarLogic::Inputs inputs;
        inputs.tasks = {task(tag + QStringLiteral(" antes"), QString(), next.addSecs(-60)),
                        task(tag + QStringLiteral(" depois"), QString(), next)};
        inputs.days = {c.day.startOfDay(zone)};
        inputs.tasksOfTheDaysOnly = true;
        // Three days earlier, so that the shown day is well past today and neither task is
        // excluded for being due today.
        const QDateTime now(c.day.addDays(-3), QTime(12, 0), zone);
        const QList<UpcomingCalendarItem> items =
            UpcomingCalendarLogic::items(inputs, now, calendar);
        QStringList titles;
        for (const UpcomingCalendarItem& item : items)
            titles << item.title;
        EXPECT_EQ(titles, QStringList{tag + QStringLiteral(" antes")});
        // The day's column cuts it where the day ends.
        const auto byDay = UpcomingCalendarLogic::itemsByDay(items, inputs.days, calendar);
        ASSERT_EQ(byDay.size(), 1);
        ASSERT_EQ(byDay[0].size(), 1);
        EXPECT_EQ(byDay[0][0].start, next.addSecs(-60));
        EXPECT_EQ(byDay[0][0].end, next);
    }
}

TEST_F(UpcomingTasksTest, ThePlannerListsTasksRoutinesAndMeetingsByStartThenId)
{
    IssueTask* tomorrow = task(QStringLiteral("amanhã"), QString(), inSaoPauloMarch2026(11, 10));
    // Due later today, so it is among the fetched tasks but is not open for planning.
    task(QStringLiteral("hoje"), QString(), inSaoPauloMarch2026(10, 17));
    // A meeting with a blank title and no length, starting at the same moment as the task above.
    // The planner has to supply a title and a duration and to settle the tie in the order.
    CalendarEventSummary meeting;
    meeting.id = QStringLiteral("m1");
    meeting.title = QStringLiteral("   ");
    meeting.start = inSaoPauloMarch2026(11, 10);
    meeting.end = inSaoPauloMarch2026(11, 10);
    CalendarEventSummary declined = meeting;
    declined.id = QStringLiteral("m2");
    declined.participationStatus = CalendarParticipationStatus::declined;
    // Keeps the 10:00 start of the meeting it was copied from, which the planner must replace by
    // the start of the day.
    CalendarEventSummary allDay = meeting;
    allDay.id = QStringLiteral("m3");
    allDay.isAllDay = true;
    Routine routine;
    routine.id = QStringLiteral("walk.daily");
    routine.name = QStringLiteral("Caminhada");
    routine.isEnabled = true;
    routine.extraDaily = ExtraDailyFrequency::everyDay;

    UpcomingCalendarLogic::Inputs inputs;
    inputs.tasks = store.context().fetch<IssueTask>();
    inputs.routines = {routine};
    inputs.days =
        UpcomingCalendarLogic::days(UpcomingCalendarMode::twoDays, now, now, saoPauloCalendar);
    inputs.events = {meeting, declined, allDay};
    const QList<UpcomingCalendarItem> items =
        UpcomingCalendarLogic::items(inputs, now, saoPauloCalendar);
    QStringList ids;
    for (const UpcomingCalendarItem& item : items)
        ids << item.id;
    // The all-day meeting, the timed one, the task and two routine occurrences make five. The
    // check also guards the accesses by position below.
    ASSERT_GE(items.size(), 5) << ids.join(',').toStdString();
    EXPECT_EQ(items[0].id, QStringLiteral("event:m3")) << "all day, from midnight";
    EXPECT_EQ(items[0].start, midnight(2026, 3, 11));
    // Finds the first entry at 10:00, so its position among those with the same start shows the
    // tie being broken by id.
    const auto at10 = std::find_if(items.begin(), items.end(), [](const auto& item) {
        return item.start == inSaoPauloMarch2026(11, 10);
    });
    ASSERT_NE(at10, items.end());
    EXPECT_EQ(at10->id, QStringLiteral("event:m1")) << "event: sorts before task:";
    EXPECT_EQ(at10->title, QStringLiteral("(sem título)"));
    // Its start and end are the same instant, and the planner gives it half an hour so that it has
    // a visible block.
    EXPECT_EQ(at10->start.secsTo(at10->end), 1800);
    EXPECT_EQ((at10 + 1)->id, QStringLiteral("task:") + tomorrow->stableID());
    EXPECT_FALSE(ids.contains(QStringLiteral("event:m2")));
    qsizetype routines = 0;
    for (const UpcomingCalendarItem& item : items) {
        if (item.kind != UpcomingCalendarItemKind::routine)
            continue;
        ++routines;
        // The routine's id walk.daily appears as walk-daily inside the occurrence id, with its dot
        // replaced.
        EXPECT_TRUE(item.id.startsWith(
            QStringLiteral("routine:routine:ovvelmo.routine.configured.walk-daily.")));
        EXPECT_EQ(item.createdAt, std::nullopt) << "routine occurrences carry no creation time";
        EXPECT_EQ(item.durationSource, UpcomingCalendarDurationSource::declared);
    }
    EXPECT_EQ(routines, 2) << "one a day, on the two shown days only";

    // The same inputs with a filter for routines: the meetings and the task must drop out, though
    // they lie on the shown days.
    inputs.engagementKinds = TimelineEngagementFilter::decode(QStringLiteral("Rotinas"));
    for (const UpcomingCalendarItem& item :
         UpcomingCalendarLogic::items(inputs, now, saoPauloCalendar))
        EXPECT_EQ(item.kind, UpcomingCalendarItemKind::routine);
}

// Each routine occurrence stands where the archive moved it: a configured one at its record's
// time and length (the first record of an occurrence counts), one moved in from a day not shown
// on the day it was moved to with its routine's length, and another routine's move nowhere.
TEST_F(UpcomingTasksTest, RoutineOccurrencesStandWhereTheArchiveMovedThem)
{
    // Its start time is left at the default, which is 09:00: the records below are matched to
    // occurrences configured for that hour.
    Routine walk;
    walk.id = QStringLiteral("walk.daily");
    walk.name = QStringLiteral("Caminhada");
    walk.durationMinutes = 15;
    Routine other = walk;
    other.id = QStringLiteral("other");
    // Builds the record of a move. The occurrence id is derived from the configured time, not the
    // current one, which is how a record finds the occurrence it replaces. No length is set, so
    // the routine's own applies unless a test adds one.
    const auto record = [](const Routine& routine, const QDateTime& configured,
                           const QDateTime& current) {
        RoutineNotificationRecord made;
        made.occurrenceID = RoutineSchedule::occurrenceID(routine, configured);
        made.routineID = routine.id;
        made.originalScheduledAt = configured;
        made.currentScheduledAt = current;
        made.pendingSource = RoutinePendingSource::scheduleException;
        return made;
    };
    RoutineNotificationRecord movedLater =
        record(walk, inSaoPauloMarch2026(11, 9), inSaoPauloMarch2026(11, 10, 30));
    movedLater.currentDurationMinutes = 45;
    RoutineNotificationRecord done =
        record(walk, inSaoPauloMarch2026(12, 9), inSaoPauloMarch2026(12, 9));
    // This record is a response and not a move: it has no pending source and the same configured
    // and current time. The occurrence stays at 09:00 and is marked completed.
    done.pendingSource.reset();
    done.state = RoutineResponseState::done;
    UpcomingCalendarLogic::Inputs inputs;
    inputs.routines = {walk};
    // The first two records concern the same occurrence, and 10:30 wins over 14:00. The third
    // brings in the occurrence of the 13th, outside the shown days, at 16:00 on the 12th. The
    // fourth belongs to a routine that is not among the inputs and must add nothing at 08:00.
    inputs.routineResponses.records = {
        movedLater,
        record(walk, inSaoPauloMarch2026(11, 9), inSaoPauloMarch2026(11, 14)),
        record(walk, inSaoPauloMarch2026(13, 9), inSaoPauloMarch2026(12, 16)),
        record(other, inSaoPauloMarch2026(12, 9), inSaoPauloMarch2026(12, 8)),
        done,
    };
    inputs.days =
        UpcomingCalendarLogic::days(UpcomingCalendarMode::twoDays, now, now, saoPauloCalendar);
    struct Expected {
        QDateTime start;
        qint64 minutes;
        bool completed;
    };
    // There is no entry at 09:00 on the 11th: the moved occurrence replaces its configured one
    // instead of standing beside it.
    const Expected expected[] = {
        {inSaoPauloMarch2026(11, 10, 30), 45, false},
        {inSaoPauloMarch2026(12, 9), 15, true},
        {inSaoPauloMarch2026(12, 16), 15, false},
    };
    const QList<UpcomingCalendarItem> items =
        UpcomingCalendarLogic::items(inputs, now, saoPauloCalendar);
    // Checked before the loop, which uses the same index for both lists.
    ASSERT_EQ(items.size(), std::size(expected));
    for (qsizetype index = 0; index < items.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(items[index].start, expected[index].start);
        EXPECT_EQ(items[index].start.secsTo(items[index].end), expected[index].minutes * 60);
        EXPECT_EQ(items[index].isCompleted, expected[index].completed);
        EXPECT_EQ(items[index].routineID, walk.id);
    }
}

// A routine stands at its wall-clock time on each shown day, also where the clocks skip or
// repeat it: a skipped time at the first instant after the skip, a repeated one at its first
// showing, and its repetitions a step apart from there, as long as they fall on the day.
TEST(UpcomingRoutinesTest, RoutinesStandAtTheirTimesAroundClockChanges)
{
    using TestSupport::utc;
    struct Case {
        const char* name;
        const char* zone;
        QDate dayBefore; // the first shown day; the clocks change on the next
        int hour, minute;
        IntraDailyFrequency repeat;
        QList<QDateTime> starts;
    };
    // The starts are given in UTC so that a repeated hour is unambiguous. In Berlin 02:30 is 00:30
    // UTC at its first showing and 01:30 at its second. In New York the repetition comes 12
    // elapsed hours after 01:00, which is 14:00 on the wall clock on 8 March and 13:00 the day
    // before.
    const Case cases[] = {
        {"Berlin skips 02:00 to 03:00",
         "Europe/Berlin",
         QDate(2026, 3, 28),
         2,
         30,
         IntraDailyFrequency::once,
         {utc(2026, 3, 28, 1, 30), utc(2026, 3, 29, 1)}},
        {"Berlin shows 02:00 to 03:00 twice",
         "Europe/Berlin",
         QDate(2026, 10, 24),
         2,
         30,
         IntraDailyFrequency::once,
         {utc(2026, 10, 24, 0, 30), utc(2026, 10, 25, 0, 30)}},
        {"São Paulo skips midnight",
         "America/Sao_Paulo",
         QDate(2018, 11, 3),
         0,
         30,
         IntraDailyFrequency::once,
         {utc(2018, 11, 3, 3, 30), utc(2018, 11, 4, 3)}},
        {"São Paulo shows 23:00 to midnight twice",
         "America/Sao_Paulo",
         QDate(2019, 2, 16),
         23,
         30,
         IntraDailyFrequency::once,
         {utc(2019, 2, 17, 1, 30), utc(2019, 2, 18, 2, 30)}},
        {"New York skips an hour between two starts",
         "America/New_York",
         QDate(2026, 3, 7),
         1,
         0,
         IntraDailyFrequency::h12,
         {utc(2026, 3, 7, 6), utc(2026, 3, 7, 18), utc(2026, 3, 8, 6), utc(2026, 3, 8, 18)}},
        {"Lord Howe shows half an hour twice",
         "Australia/Lord_Howe",
         QDate(2026, 4, 4),
         1,
         45,
         IntraDailyFrequency::once,
         {utc(2026, 4, 3, 14, 45), utc(2026, 4, 4, 14, 45)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid());
        const TaskCalendar calendar(zone, Qt::Sunday);
        // Noon of the day before the first shown one, because the two-day mode starts tomorrow.
        // The second column is then the day that starts after, or contains, the clock change.
        const QDateTime now(c.dayBefore.addDays(-1), QTime(12, 0), zone);
        Routine routine;
        routine.id = QStringLiteral("alongamento");
        routine.name = QStringLiteral("Alongamento");
        routine.startHour = c.hour;
        routine.startMinute = c.minute;
        routine.intraDaily = c.repeat;
        UpcomingCalendarLogic::Inputs inputs;
        inputs.routines = {routine};
        inputs.days =
            UpcomingCalendarLogic::days(UpcomingCalendarMode::twoDays, now, now, calendar);
        QList<QDateTime> starts;
        // Appended in the order the planner returns, so the comparison also requires the entries
        // to be sorted by start.
        for (const UpcomingCalendarItem& item : UpcomingCalendarLogic::items(inputs, now, calendar))
            starts.append(item.start);
        EXPECT_EQ(starts, c.starts);
    }
}

TEST(UpcomingCalendarLogicTest, EachDayTakesItsClippedEntriesAndMidnightPointsShowNowhere)
{
    const QList<QDateTime> days{midnight(2026, 3, 11), midnight(2026, 3, 12),
                                midnight(2026, 3, 13)};
    // Four shapes: one that crosses midnight, a point exactly at midnight, a point within a day
    // and a plain block. They are not given in order of start.
    const QList<UpcomingCalendarItem> items{
        timed(QStringLiteral("b"), inSaoPauloMarch2026(11, 22), inSaoPauloMarch2026(12, 2)),
        timed(QStringLiteral("a"), inSaoPauloMarch2026(12, 0), inSaoPauloMarch2026(12, 0)),
        timed(QStringLiteral("c"), inSaoPauloMarch2026(12, 10), inSaoPauloMarch2026(12, 10)),
        timed(QStringLiteral("d"), inSaoPauloMarch2026(12, 1), inSaoPauloMarch2026(12, 3)),
    };
    const QList<QList<UpcomingCalendarItem>> byDay =
        UpcomingCalendarLogic::itemsByDay(items, days, saoPauloCalendar);
    ASSERT_EQ(byDay.size(), 3);
    for (qsizetype index = 0; index < days.size(); ++index) {
        SCOPED_TRACE(index);
        // The grouping for several days and the selection for a single one must agree, clipping
        // included, whichever of the two a caller uses.
        EXPECT_EQ(byDay[index], UpcomingCalendarLogic::items(items, days[index], saoPauloCalendar));
    }
    // The entry from 22:00 to 02:00, the one from 01:00 to 03:00 and the point at 10:00. The
    // midnight point is missing from the 11th as well, which holds only the first of these.
    ASSERT_EQ(byDay[1].size(), 3) << "the 10:00 point is there, the midnight one is not";
    EXPECT_EQ(byDay[1][0].id, QStringLiteral("b"));
    EXPECT_EQ(byDay[1][0].start, midnight(2026, 3, 12)) << "clipped to the day";
    EXPECT_EQ(byDay[0].first().end, midnight(2026, 3, 12));
    // A day without entries still has its own empty list, so positions in the result match
    // positions in the days.
    EXPECT_TRUE(byDay[2].isEmpty());
}

TEST(UpcomingTimelineScaleTest, OccupiedHoursWidenTheSharedScale)
{
    const QList<QDateTime> days{midnight(2026, 3, 11), midnight(2026, 3, 12)};
    // With nothing planned the 24 hours are equally high: 528 / 24 is 22 for each, so 264 lies at
    // noon.
    const UpcomingTimelineScale empty = UpcomingTimelineScale::make({}, days, saoPauloCalendar);
    EXPECT_FALSE(empty.occupiedHours);
    EXPECT_EQ(empty.height(), 528);
    EXPECT_NEAR(empty.civilHour(264), 12, 1e-12);

    const UpcomingTimelineScale morning =
        UpcomingTimelineScale::make({timed(QStringLiteral("a"), inSaoPauloMarch2026(11, 9, 15),
                                           inSaoPauloMarch2026(11, 10, 45))},
                                    days, saoPauloCalendar);
    // The block from 09:15 to 10:45 is widened to whole hours. The height grows by 124, or 62 for
    // each of the two hours: 22 * 22 + 2 * 84 is 652, and noon lies at 10 * 22 + 2 * 84, which is
    // 388.
    EXPECT_EQ(morning.occupiedHours, std::make_pair(9.0, 11.0));
    EXPECT_EQ(morning.height(), 652);
    EXPECT_EQ(morning.y(12), 388);
    // Turning an hour into a position and back must give the same hour also inside the stretched
    // part. Positions outside the column are held at 0 and 24.
    EXPECT_NEAR(morning.civilHour(morning.y(10.5)), 10.5, 1e-9);
    EXPECT_NEAR(morning.civilHour(-5), 0, 1e-9);
    EXPECT_NEAR(morning.civilHour(10000), 24, 1e-9);

    const UpcomingTimelineScale night = UpcomingTimelineScale::make(
        {timed(QStringLiteral("b"), inSaoPauloMarch2026(11, 22), inSaoPauloMarch2026(12, 2))}, days,
        saoPauloCalendar);
    // The entry takes 22 to 24 on the first day and 0 to 2 on the second. The scale is shared and
    // knows a single range, so it spans both and covers the whole day.
    EXPECT_EQ(night.occupiedHours, std::make_pair(0.0, 24.0));
    // Measured from the 11th, the next midnight is hour 24 and not 0. An entry that ends there
    // would otherwise end above its own start.
    EXPECT_EQ(UpcomingTimelineLayout::civilHour(midnight(2026, 3, 12), midnight(2026, 3, 11),
                                                saoPauloCalendar),
              24);
}

// A date's hour on its day column is its wall-clock time in the calendar's zone on days whose
// clocks change and on those around them, in zones with and without summer time.
TEST(UpcomingTimelineScaleTest, HoursAreWallClockTimesOnAndAroundClockChanges)
{
    struct Case {
        const char* zone;
        QDate day;
        qint64 utcSecondsAfterDayStart;
    };
    // The seconds are elapsed time since the day's first instant. On 8 March in New York, 9000
    // seconds are two and a half hours, yet the clock shows 03:30. In Berlin 9000 and 12600
    // seconds both give 02:30, and on São Paulo's short day 1800 seconds give 01:30.
    const Case cases[] = {
        // 02:00 became 03:00: 01:30, 03:30 and 23:00.
        {"America/New_York", QDate(2026, 3, 8), 5400},
        {"America/New_York", QDate(2026, 3, 8), 9000},
        {"America/New_York", QDate(2026, 3, 8), 79200},
        {"America/New_York", QDate(2026, 3, 9), 36900},
        // 03:00 became 02:00 again: both 02:30 and 23:30.
        {"Europe/Berlin", QDate(2026, 10, 25), 9000},
        {"Europe/Berlin", QDate(2026, 10, 25), 12600},
        {"Europe/Berlin", QDate(2026, 10, 25), 88200},
        {"Europe/Berlin", QDate(2026, 10, 24), 37230},
        // The day began at 01:00.
        {"America/Sao_Paulo", QDate(2018, 11, 4), 1800},
        {"America/Sao_Paulo", QDate(2018, 11, 5), 43210},
        {"Asia/Kathmandu", QDate(2026, 3, 11), 33000},
    };
    for (const Case& c : cases) {
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid()) << c.zone;
        const TaskCalendar calendar(zone, Qt::Sunday);
        const QDateTime day = c.day.startOfDay(zone);
        const QDateTime date = day.addSecs(c.utcSecondsAfterDayStart);
        const QTime wall = date.toTimeZone(zone).time();
        // Built from the time of day that Qt reports for the zone, independently of the layout's
        // own computation. The seconds matter for the cases at 10:20:30 and 12:00:10.
        const double hour = wall.hour() + wall.minute() / 60.0 + wall.second() / 3600.0;
        SCOPED_TRACE(std::string(c.zone) + " " + date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(UpcomingTimelineLayout::civilHour(date, day, calendar), hour);
        // A one-minute entry with the days around it also shown. The occupied range must be the
        // hour on the clock that contains it, such as 2 to 3 for either 02:30 in Berlin, with
        // nothing added by the neighbouring days.
        const UpcomingTimelineScale scale =
            UpcomingTimelineScale::make({timed(QStringLiteral("a"), date, date.addSecs(60))},
                                        {day.addDays(-1), day, day.addDays(1)}, calendar);
        EXPECT_EQ(scale.occupiedHours,
                  std::make_pair(std::floor(hour), std::ceil(hour + 1 / 60.0)));
    }
}

TEST(UpcomingTimelineScaleTest, OverlappingEntriesTakeColumnsByTheTodayLanesOrder)
{
    const QDateTime day = midnight(2026, 3, 11);
    // Three entries share 09:00 to 10:00 and differ only in id and creation time: 1 March, 2 March
    // and none. With equal times, the creation time is what decides their columns.
    UpcomingCalendarItem older =
        timed(QStringLiteral("older"), inSaoPauloMarch2026(11, 9), inSaoPauloMarch2026(11, 10));
    older.createdAt = inSaoPauloMarch2026(1, 8);
    UpcomingCalendarItem newer = older;
    newer.id = QStringLiteral("newer");
    newer.createdAt = inSaoPauloMarch2026(2, 8);
    UpcomingCalendarItem routine = older;
    routine.id = QStringLiteral("routine");
    routine.createdAt.reset();
    const UpcomingCalendarItem alone =
        timed(QStringLiteral("alone"), inSaoPauloMarch2026(11, 15), inSaoPauloMarch2026(11, 15, 5));
    // Given in an order unlike the expected one, so that ranks taken from the input order would
    // fail. The placements come back in this same order, which the indexes below rely on.
    const QList<UpcomingCalendarItem> items{routine, newer, older, alone};
    const UpcomingTimelineScale scale = UpcomingTimelineScale::make(items, {day}, saoPauloCalendar);
    const QList<TodayAgendaLanePlacement> placed =
        UpcomingTimelineLayout::placements(items, day, scale, saoPauloCalendar);
    ASSERT_EQ(placed.size(), 4);
    // In the order given: routine, newer, older, alone.
    EXPECT_EQ(placed[2].rank, 0) << "the older entry stands first";
    EXPECT_EQ(placed[1].rank, 1);
    EXPECT_EQ(placed[0].rank, 2) << "no creation time goes last";
    // Three entries overlap, so each column is a third of the width. The entry at 15:00 overlaps
    // none of them and is not narrowed by their group.
    EXPECT_DOUBLE_EQ(placed[0].widthFraction, 1.0 / 3);
    EXPECT_EQ(placed[3].rank, 0);
    EXPECT_DOUBLE_EQ(placed[3].widthFraction, 1) << "an entry alone takes the whole column";
    EXPECT_DOUBLE_EQ(placed[3].height, UpcomingTimelineLayout::minimumCardHeight)
        << "five minutes still read";
}

TEST(UpcomingTimelineDraftLogicTest, DragsSnapToQuarterHoursWithinTheDay)
{
    const QDateTime day = midnight(2026, 3, 11);
    const UpcomingTimelineScale scale;
    // Turns a clock time into a position on this scale, so the cases hold for whatever heights the
    // scale gives its hours.
    const auto y = [&scale](int hour, int minute) { return scale.y(hour + minute / 60.0); };
    struct Case {
        const char* name;
        double anchorY;
        double currentY;
        QDateTime start;
        QDateTime end;
    };
    // The earlier end snaps back to its quarter. Dragged down, 11:20 is carried on to 11:30, while
    // as the anchor of an upward drag it ends the block at 11:15. A drag within one quarter still
    // gives 15 minutes, and positions outside the column are held at the day's edges, so 23:59
    // dragged down gives 23:45 to midnight.
    const Case cases[] = {
        {"down", y(10, 7), y(11, 20), inSaoPauloMarch2026(11, 10), inSaoPauloMarch2026(11, 11, 30)},
        {"up", y(11, 20), y(10, 7), inSaoPauloMarch2026(11, 10), inSaoPauloMarch2026(11, 11, 15)},
        {"within a quarter", y(10, 3), y(10, 8), inSaoPauloMarch2026(11, 10),
         inSaoPauloMarch2026(11, 10, 15)},
        {"past the bottom", y(23, 59), 5000, inSaoPauloMarch2026(11, 23, 45),
         midnight(2026, 3, 12)},
        {"above the top", y(0, 5), -40, midnight(2026, 3, 11), inSaoPauloMarch2026(11, 0, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TimelineInterval interval = UpcomingTimelineDraftLogic::interval(
            c.anchorY, c.currentY, day, scale, saoPauloCalendar);
        EXPECT_EQ(interval.start, c.start);
        EXPECT_EQ(interval.end, c.end);
    }
    // The block offered without a drag: half an hour from 09:00.
    const TimelineInterval nine =
        UpcomingTimelineDraftLogic::defaultInterval(day, saoPauloCalendar);
    EXPECT_EQ(nine.start, inSaoPauloMarch2026(11, 9));
    EXPECT_EQ(nine.end, inSaoPauloMarch2026(11, 9, 30));
}

TEST(UpcomingTimelineDraftLogicTest, ASkippedHourStartsAfterItsGapAndARepeatedHourIsTakenFirst)
{
    const QTimeZone newYork("America/New_York");
    const TaskCalendar calendar(newYork, Qt::Sunday);
    // Instants of 2026 in UTC, which keeps the two showings of 01:30 in November apart.
    const auto utc = [](int month, int day, int hour, int minute = 0) {
        return QDateTime(QDate(2026, month, day), QTime(hour, minute), Qt::UTC);
    };
    // 2026-03-08 goes from 02:00 to 03:00 (EST to EDT); 2026-11-01 goes back from 02:00 to 01:00.
    const QDateTime spring(QDate(2026, 3, 8), QTime(0, 0), newYork);
    const QDateTime autumn(QDate(2026, 11, 1), QTime(0, 0), newYork);
    struct Case {
        const char* name;
        QDateTime day;
        double hour;
        QDateTime instant;
    };
    // Both hours 2.5 and 3.0 of the spring day are 07:00 UTC, as the clock resumes at 03:00. In
    // autumn 1.5 means 05:30 UTC, the showing before the clocks go back, and not 06:30. Hour 2.0
    // comes after both and is 07:00 UTC.
    const Case cases[] = {
        {"before the gap", spring, 1.5, utc(3, 8, 6, 30)},
        {"in the gap", spring, 2.5, utc(3, 8, 7)},
        {"after the gap", spring, 3.25, utc(3, 8, 7, 15)},
        {"the repeated hour, first", autumn, 1.5, utc(11, 1, 5, 30)},
        {"after the repetition", autumn, 2.0, utc(11, 1, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UpcomingTimelineDraftLogic::date(c.hour, c.day, calendar), c.instant);
    }
    // A drag from inside the gap starts the block where the clock resumes.
    const UpcomingTimelineScale scale;
    // The anchor at 02:20 snaps to 02:15, which does not exist on this day, and moves to 03:00.
    // The other end lies on a quarter already and stays at 04:00, so the block lasts one hour.
    const TimelineInterval dragged = UpcomingTimelineDraftLogic::interval(
        scale.y(2 + 20 / 60.0), scale.y(4), spring, scale, calendar);
    EXPECT_EQ(dragged.start, utc(3, 8, 7));
    EXPECT_EQ(dragged.end, utc(3, 8, 8));
}

} // namespace
