/*
 * Checks the edits that a time interval on the day's timeline leads to: creating or assigning a
 * task, creating or moving a routine, and answering a routine card. Tasks are written to the test
 * store and routines to in-memory defaults, while the fixture's callbacks record synchronization
 * instead of performing it. Those callbacks are looked at after the event queue has been run, so
 * tests call processEvents() before counting them. A refused or failed edit returns a false value
 * and must leave the stored data as it was. The window host is checked against the same defaults.
 */
#include "Tasks/TodayTimeline/TimelinePlacementActions.h"
#include "App/MainWindow/MainWindowState.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Routines/Routine.h"
#include "Model/Routines/RoutineResponseStore.h"
#include "Model/Routines/RoutineStore.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Tasks/Actions/TaskCreation.h"
#include "Tasks/TodayTimeline/TimelineMeetingActions.h"
#include "Tasks/TodayTimeline/TodayTimelineWindowHost.h"
#include "TestStore.h"

#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Local time on 10 March 2026, which is why a routine created from these times starts on day key
// 2026-03-10.
QDateTime placementClock(int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(2026, 3, 10), QTime(hour, minute, second));
}

class TimelinePlacementActionsTest : public ::testing::Test {
protected:
    Routine storedRoutine(const QString& id)
    {
        // Reads the defaults afresh on each call and returns a copy, so a value taken before an
        // edit stays comparable afterwards. The id must belong to a stored routine, because the
        // search result is dereferenced directly.
        const QList<Routine> routines = RoutineStore::all(*defaults);
        return *std::find_if(routines.cbegin(), routines.cend(),
                             [&](const Routine& routine) { return routine.id == id; });
    }

    // Declaration order matters from here on: the state needs the store, the creation needs the
    // state, and the actions need the state, the creation and the defaults.
    TestSupport::TestStore store;
    MainWindowState state{store.context(), nullptr};
    QList<QList<IssueTask*>> synchronizedTasks;
    // Each synchronization appends one list, so the size of synchronizedTasks counts the calls and
    // its entries show which tasks they carried.
    TaskCreation creation{
        state, false, [this](const QList<IssueTask*>& tasks) { synchronizedTasks.append(tasks); }};
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    int routineSyncs = 0;
    // Returned by the dayPlacements callback at the moment it is called, so a test can set it just
    // before placing a routine. Left empty, it means that no occurrence moves.
    QList<RoutineScheduleExceptionPlacement> placements;
    TimelinePlacementActions actions{
        state,
        creation,
        *defaults,
        false,
        {.dayPlacements = [this](const Routine&, const BusyInterval&) { return placements; },
         .synchronizeRoutines = [this](const QList<Routine>&) { ++routineSyncs; }}};
};

} // namespace

TEST_F(TimelinePlacementActionsTest, ADraggedIntervalBecomesASelectedTimedTask)
{
    // The spaces around the title are trimmed, and 14:10 to 14:55 is 45 minutes, hence the 2700
    // seconds below.
    ASSERT_TRUE(actions.createTimelineTask(QStringLiteral(" Revisar "),
                                           {placementClock(14, 10), placementClock(14, 55)}));
    IssueTask* task = state.selectedTask();
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->title(), QStringLiteral("Revisar"));
    EXPECT_EQ(task->scheduledAt(), placementClock(14, 10));
    EXPECT_EQ(task->plannedDurationSeconds(), 2700);
    EXPECT_EQ(task->status(), TaskStatus::inbox);
    // No pending changes means that the action has saved the task itself.
    EXPECT_FALSE(store.context().hasChanges());
    QCoreApplication::processEvents();
    ASSERT_EQ(synchronizedTasks.size(), 1);
    EXPECT_TRUE(synchronizedTasks.first().contains(task));

    // A title that is blank once trimmed is refused, and so is the interval below, which ends
    // where it starts.
    EXPECT_FALSE(
        actions.createTimelineTask(QStringLiteral("  "), {placementClock(9), placementClock(10)}));
    EXPECT_FALSE(
        actions.createTimelineTask(QStringLiteral("Nada"), {placementClock(9), placementClock(9)}));
    store.context().failNextSave(QStringLiteral("disk full"));
    EXPECT_FALSE(actions.createTimelineTask(QStringLiteral("Falha"),
                                            {placementClock(9), placementClock(10)}));
    EXPECT_EQ(state.saveErrorMessage(),
              QStringLiteral("Não foi possível salvar o bloco na Timeline: disk full"));
    // Still one task: neither the two refused calls nor the failed save left a record behind.
    EXPECT_EQ(store.context().fetchCount<IssueTask>(), 1);
}

TEST_F(TimelinePlacementActionsTest, AnAssignedTaskGetsItsPlanBackWhenItCannotBeSaved)
{
    // Planned by day only, without a start, so a failed assignment has to restore the day key as
    // well as clear the start again.
    auto* task = store.insert<IssueTask>(IssueTask::Fields{
        .title = QStringLiteral("Ligar"), .scheduledDayKey = QStringLiteral("2026-03-11")});
    auto* done = store.insert<IssueTask>(IssueTask::Fields{
        .title = QStringLiteral("Feita"), .statusRawValue = QStringLiteral("Concluidos")});
    ASSERT_TRUE(store.context().save().ok());
    // Taken after the save, as the value that updatedAt must return to when the assignment fails.
    const QDateTime stamped = task->updatedAt();

    // A finished task and an unknown id are both refused, even though the interval is valid.
    EXPECT_FALSE(
        actions.assignTimelineTask(done->stableID(), {placementClock(9), placementClock(10)}));
    EXPECT_FALSE(actions.assignTimelineTask(QStringLiteral("gone"),
                                            {placementClock(9), placementClock(10)}));

    store.context().failNextSave(QStringLiteral("locked"));
    EXPECT_FALSE(
        actions.assignTimelineTask(task->stableID(), {placementClock(9), placementClock(10)}));
    EXPECT_EQ(task->scheduledDayKey(), QStringLiteral("2026-03-11"));
    EXPECT_EQ(task->scheduledAt(), std::nullopt);
    EXPECT_EQ(task->updatedAt(), stamped);

    {
        // While this lease is held the assignment is refused with the reset message. finishReset()
        // has to come before the last assignment, which is expected to succeed.
        const auto lease = LocalAccountLifecycle::beginReset();
        EXPECT_FALSE(
            actions.assignTimelineTask(task->stableID(), {placementClock(9), placementClock(10)}));
        EXPECT_EQ(state.infoMessage(), LocalAccountLifecycle::resetInProgressMessage);
        LocalAccountLifecycle::finishReset(*lease);
    }
    EXPECT_EQ(task->scheduledAt(), std::nullopt);

    // The same task is now accepted, so the earlier refusals left it usable; 09:00 to 09:30 gives
    // 1800 seconds.
    ASSERT_TRUE(
        actions.assignTimelineTask(task->stableID(), {placementClock(9), placementClock(9, 30)}));
    EXPECT_EQ(task->scheduledAt(), placementClock(9));
    EXPECT_EQ(task->plannedDurationSeconds(), 1800);
    EXPECT_EQ(state.selectedTask(), task);
}

TEST_F(TimelinePlacementActionsTest, ANewRoutineTakesTheIntervalsTimeAndAtLeastAMinute)
{
    // The interval lasts 20 seconds, less than one whole minute, so the stored duration is raised
    // to 1. The start keeps its hour and minute, 15:05.
    ASSERT_TRUE(actions.createTimelineRoutine(QStringLiteral("Alongar"),
                                              {placementClock(15, 5), placementClock(15, 5, 20)}));
    const QList<Routine> routines = RoutineStore::all(*defaults);
    const auto made = std::find_if(routines.cbegin(), routines.cend(), [](const Routine& routine) {
        return routine.name == QStringLiteral("Alongar");
    });
    ASSERT_NE(made, routines.cend());
    EXPECT_EQ(made->startHour, 15);
    EXPECT_EQ(made->startMinute, 5);
    EXPECT_EQ(made->durationMinutes, 1);
    EXPECT_EQ(made->recurrenceStartDayKey, QStringLiteral("2026-03-10"));
    QCoreApplication::processEvents();
    EXPECT_EQ(routineSyncs, 1);

    // A name of 41 characters is refused, although the interval is valid.
    EXPECT_FALSE(actions.createTimelineRoutine(QString(41, QLatin1Char('a')),
                                               {placementClock(9), placementClock(10)}));
}

TEST_F(TimelinePlacementActionsTest, MovingAWorkRoutineForTodayLeavesItsTimingAndFromTodayChangesIt)
{
    // Timing is asked for a given day, since a routine can have different timings before and after
    // a change of its pattern.
    const RoutineTiming before = storedRoutine(QStringLiteral("workStart"))
                                     .timing(TaskCalendar::current().day(placementClock(8)));
    EXPECT_FALSE(actions.placeTimelineRoutine(QStringLiteral("workStart"),
                                              {placementClock(8), placementClock(8, 5)},
                                              TimelineRoutinePlacementScope::todayOnly))
        << "nothing of the day moves";
    // One occurrence with the times 09:00 and 08:00, the second being the start of the interval
    // passed below. With something to move, the call that was just refused succeeds.
    placements = {{QStringLiteral("workStart-2026-03-10"), placementClock(9), placementClock(8)}};
    EXPECT_TRUE(actions.placeTimelineRoutine(QStringLiteral("workStart"),
                                             {placementClock(8), placementClock(8, 5)},
                                             TimelineRoutinePlacementScope::todayOnly));
    EXPECT_EQ(storedRoutine(QStringLiteral("workStart"))
                  .timing(TaskCalendar::current().day(placementClock(8))),
              before)
        << "a move of the day only";
    // The move for today is kept as a record among the responses, not in the routine. A single
    // record also shows that the refused call stored none.
    EXPECT_EQ(RoutineResponseStore::archive(*defaults).records.size(), 1);

    // The future pattern does rewrite the routine: from 10 March on it starts at 08:00 and lasts 5
    // minutes, while 9 March still answers with the old timing.
    ASSERT_TRUE(actions.placeTimelineRoutine(QStringLiteral("workStart"),
                                             {placementClock(8), placementClock(8, 5)},
                                             TimelineRoutinePlacementScope::futurePattern));
    const Routine moved = storedRoutine(QStringLiteral("workStart"));
    EXPECT_EQ(moved.timing(TaskCalendar::current().day(placementClock(8))),
              (RoutineTiming{8, 0, 5}));
    EXPECT_EQ(moved.timing(TaskCalendar::current().day(placementClock(8).addDays(-1))), before)
        << "earlier days keep their timing";
    EXPECT_FALSE(actions.placeTimelineRoutine(QStringLiteral("gone"),
                                              {placementClock(8), placementClock(9)},
                                              TimelineRoutinePlacementScope::futurePattern));
}

// The window's host keeps the routines it decoded, and reads them again once anything stores
// them: a routine added, renamed or removed, the whole file replaced.
TEST_F(TimelinePlacementActionsTest, TheWindowHostShowsTheRoutinesAsLastStored)
{
    const TimelineMeetingActions meetings;
    const TodayTimelineWindowHost host{actions, meetings, nullptr, QUuid::createUuid(), *defaults};
    // This first read makes the host decode its list, so the changes below test that it notices
    // newer data and not merely that it can load.
    EXPECT_EQ(host.routines(), RoutineStore::all(*defaults)) << "the built-in routines, stored";
    const Routine walk = Routine::newUserRoutine(QStringLiteral("Caminhada"));
    // The order is part of the test: the rename and the removal act on the routine added first,
    // matched by the id that the copy shares with it.
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"a routine added", [&] { RoutineStore::upsert(walk, *defaults); }},
        {"a routine renamed",
         [&] {
             Routine renamed = walk;
             renamed.name = QStringLiteral("Caminhada longa");
             RoutineStore::upsert(renamed, *defaults);
         }},
        {"a routine removed", [&] { RoutineStore::remove(walk.id, *defaults); }},
        {"the file replaced", [&] { defaults->replaceAll({}); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.change);
        change.apply();
        // One host serves all the changes, and it is compared with a fresh read of the defaults
        // after each of them.
        EXPECT_EQ(host.routines(), RoutineStore::all(*defaults));
    }
}

// A routine card's answer is stored through the window's gate: while the local data are
// deleted it is refused and the history stays as it was; afterwards it is kept and the routine
// notifications are planned again.
TEST_F(TimelinePlacementActionsTest, ARoutineCardsAnswerWaitsForADeletion)
{
    const QDateTime start = placementClock(12);
    TimelineMarker card;
    card.id = QStringLiteral("routine:almoco-1");
    card.tone = TimelineMarkerTone::routine;
    card.label = QStringLiteral("Almoço");
    card.date = start;
    card.endDate = start.addSecs(3600);
    // Equal to the card's date, so this occurrence has not been moved from its original time.
    card.originalDate = start;
    card.routineID = QStringLiteral("almoco");
    card.occurrenceID = QStringLiteral("almoco-1");

    auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    EXPECT_FALSE(
        actions.answerTimelineRoutine(RoutineTimelineAction::complete(), card, placementClock(13)));
    LocalAccountLifecycle::finishReset(*lease);
    EXPECT_EQ(state.infoMessage(), LocalAccountLifecycle::resetInProgressMessage);
    EXPECT_TRUE(RoutineResponseStore::archive(*defaults).records.isEmpty());
    // Run the queue before expecting zero, or a synchronization posted by the refused answer would
    // go unnoticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(routineSyncs, 0);

    // The same card and answer as before, so the only difference is that the reset has finished.
    const auto stored =
        actions.answerTimelineRoutine(RoutineTimelineAction::complete(), card, placementClock(13));
    ASSERT_TRUE(stored);
    EXPECT_EQ(RoutineResponseStore::archive(*defaults).records.size(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(routineSyncs, 1);
}
