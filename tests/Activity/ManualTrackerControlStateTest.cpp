/*
 * Checks what the timer control shows and how starting or stopping a timer changes what it is
 * built from. The state is computed afresh from three inputs: the sessions in the store, the list
 * of tasks and the paused task's ID in the preferences. ManualTimerController alters the sessions
 * and that ID, so the last test reads both back after each call. Everything is set around one
 * fixed moment in São Paulo time.
 */
#include "Activity/ManualTrackerControlState.h"
#include "Activity/ManualTimerController.h"
#include "Activity/TrackerPreferences.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Tasks/IssueTask.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <gtest/gtest.h>

using Kind = ManualTrackerControlState::Kind;
using TestSupport::inSaoPauloMarch2026;
using TestSupport::saoPauloCalendar;

namespace {

const QDateTime controlNow = inSaoPauloMarch2026(10, 11);

// The members are initialised in the order they are declared, and records is built on store, so
// store must stay above it. GoogleTest makes a new fixture for each test, which gives each one its
// own store and preferences.
class ManualTrackerControlTest : public ::testing::Test {
protected:
    IssueTask* todayTask(const QString& title)
    {
        IssueTask* task = records.task(title);
        task->setScheduledAt(inSaoPauloMarch2026(10, 9));
        return task;
    }
    // Sessions and the paused ID are read again at each call, so a test can change either one and
    // call this again to see the new state. The returned value holds plain task pointers, which
    // the store must outlive.
    ManualTrackerControlState state(const QList<IssueTask*>& tasks)
    {
        return ManualTrackerControlState::make(store.context().fetch<ActiveTaskSession>(), tasks,
                                               TrackerPreferences::pausedTaskStableID(*defaults),
                                               saoPauloCalendar, controlNow);
    }

    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, controlNow.addDays(-1)};
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
};

} // namespace

TEST_F(ManualTrackerControlTest, OffersTodaysOpenUnblockedTasksInTheOrderGiven)
{
    IssueTask* report = todayTask(QStringLiteral("Relatório"));
    IssueTask* tomorrow = todayTask(QStringLiteral("Amanhã"));
    // Moved to the 11th, one day after controlNow, so it is open and unblocked but not offered.
    tomorrow->setScheduledAt(inSaoPauloMarch2026(11, 9));
    IssueTask* completed = todayTask(QStringLiteral("Feita"));
    completed->setStatusRawValue(QStringLiteral("Concluidos"));
    IssueTask* blocked = todayTask(QStringLiteral("Bloqueada"));
    // The blocking task is still open, so this one is held back.
    blocked->setBlockedBy(report);
    IssueTask* unblocked = todayTask(QStringLiteral("Liberada"));
    // A blocker that is already completed no longer blocks, so this task is offered although its
    // link to the blocker remains.
    unblocked->setBlockedBy(completed);
    IssueTask* meeting = todayTask(QStringLiteral("Reunião"));
    // The task is open and scheduled today; its calendar link alone keeps it out of the list.
    meeting->setSourceLink(QStringLiteral("ovvelmo://calendar/evento-1"));

    const ManualTrackerControlState shown =
        state({report, tomorrow, completed, blocked, unblocked, meeting});

    EXPECT_EQ(shown.kind, Kind::idle);
    // The comparison is by pointer and position: the two tasks left must keep their order from the
    // list passed in.
    EXPECT_EQ(shown.todayTasks, (QList<IssueTask*>{report, unblocked}));
}

TEST_F(ManualTrackerControlTest, ShowsTheRunningTimerThenThePausedTaskThenTheStartMenu)
{
    IssueTask* report = todayTask(QStringLiteral("Relatório"));
    IssueTask* done = records.task(QStringLiteral("Antiga"));
    done->setStatusRawValue(QStringLiteral("Concluidos"));

    // This task is completed and was not given today's schedule, so it would not be in the start
    // menu. It is still found, because the paused ID is looked up in the whole list.
    TrackerPreferences::setPausedTaskStableID(done->stableID(), *defaults);
    EXPECT_EQ(state({report, done}).kind, Kind::paused) << "found among all tasks";
    EXPECT_EQ(state({report, done}).pausedTask, done);

    // An ID that matches no task in the list falls back to the start menu, so a deleted task
    // cannot leave the control stuck on paused.
    TrackerPreferences::setPausedTaskStableID(QStringLiteral("apagada"), *defaults);
    EXPECT_EQ(state({report, done}).kind, Kind::idle) << "a paused task no longer there";

    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. From an hour up the text drops the seconds
    // and reads "1h 2m", while 59 seconds are shown as "59s".
    auto* timer = records.session(report, controlNow.addSecs(-3725));
    const ManualTrackerControlState running = state({report, done});
    EXPECT_EQ(running.kind, Kind::running);
    EXPECT_EQ(running.session, timer);
    EXPECT_EQ(ManualTrackerControlState::timerTitle(*timer), QStringLiteral("Relatório"));
    EXPECT_EQ(ManualTrackerControlState::elapsedText(*timer, controlNow), QStringLiteral("1h 2m"));
    EXPECT_EQ(ManualTrackerControlState::elapsedText(*timer, timer->startedAt().addSecs(59)),
              QStringLiteral("59s"));
    // Without a task there is no title to borrow, so a fixed label is shown.
    timer->setTask(nullptr);
    EXPECT_EQ(ManualTrackerControlState::timerTitle(*timer), QStringLiteral("Cronômetro manual"));
}

TEST_F(ManualTrackerControlTest, StartingAndStoppingForgetThePausedTask)
{
    IssueTask* report = todayTask(QStringLiteral("Relatório"));
    IssueTask* review = todayTask(QStringLiteral("Revisão"));
    IssueTask* done = todayTask(QStringLiteral("Feita"));
    done->setStatusRawValue(QStringLiteral("Concluidos"));
    auto* reviewTimer = records.session(review, controlNow.addSecs(-600));
    TrackerPreferences::setPausedTaskStableID(report->stableID(), *defaults);

    // The running timers are passed in by the caller, and start stops those before it begins the
    // new one. Its own task was the paused one, so the stored ID must go too.
    ManualTimerController::start(*report, {reviewTimer}, store.context(), false, controlNow,
                                 *defaults);
    QList<ActiveTaskSession*> running = store.context().fetch<ActiveTaskSession>();
    ASSERT_EQ(running.size(), 1);
    EXPECT_EQ(running[0]->task(), report);
    // The timer ran for 600 seconds; crediting it twice would give 1200.
    EXPECT_EQ(review->actualSeconds(), 600) << "the other task's timer was stopped once";
    EXPECT_EQ(TrackerPreferences::pausedTaskStableID(*defaults), std::nullopt);

    TrackerPreferences::setPausedTaskStableID(done->stableID(), *defaults);
    // The list fetched above holds the timer just started for the other task. It is stopped and
    // the paused ID is cleared even though the completed task then gets no timer.
    ManualTimerController::start(*done, running, store.context(), false, controlNow, *defaults);
    EXPECT_TRUE(store.context().fetch<ActiveTaskSession>().isEmpty())
        << "a completed task starts nothing, and the running timer was stopped";
    EXPECT_EQ(TrackerPreferences::pausedTaskStableID(*defaults), std::nullopt);

    auto* timer = records.session(report, controlNow);
    // The ID is stored again because the calls above cleared it; otherwise the check after stop
    // would prove nothing.
    TrackerPreferences::setPausedTaskStableID(report->stableID(), *defaults);
    ManualTimerController::stop(*timer, store.context(), false, controlNow.addSecs(30), *defaults);
    EXPECT_TRUE(store.context().fetch<ActiveTaskSession>().isEmpty());
    EXPECT_EQ(TrackerPreferences::pausedTaskStableID(*defaults), std::nullopt);
}
