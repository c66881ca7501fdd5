/*
 * Checks what pausing a manual timer leaves behind: the session is gone, its time is credited to
 * the task, and the preferences hold the task to resume, or nothing if the timer had none. The two
 * tests use different overloads of pause, one given the moment and the other reading it from the
 * context's clock.
 */
#include "Activity/ManualTimerController.h"
#include "Activity/TrackerPreferences.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "TestStore.h"

#include <gtest/gtest.h>

namespace {

const QDateTime timerStart = QDateTime(QDate(2026, 4, 1), QTime(9, 0), Qt::UTC);

} // namespace

TEST(ManualTimerController, PauseStopsTheTimerAndRemembersItsTask)
{
    TestSupport::TestStore store;
    auto defaults = Platform::UserDefaults::makeInMemory();
    IssueTask* report = store.insert<IssueTask>();
    auto* timer =
        store.insert<ActiveTaskSession>(timerStart, report, nullptr, timerStart, timerStart);

    // The false argument says tracking is off, so the 75 seconds go to the task's total but no
    // activity segment is made.
    ManualTimerController::pause(*timer, store.context(), false, timerStart.addSecs(75), *defaults);

    EXPECT_TRUE(store.context().fetch<ActiveTaskSession>().isEmpty());
    EXPECT_EQ(report->actualSeconds(), 75);
    EXPECT_TRUE(store.context().fetch<ActivitySegment>().isEmpty()) << "tracking was off";
    EXPECT_EQ(TrackerPreferences::pausedTaskStableID(*defaults), report->stableID());
}

TEST(ManualTimerController, PausingATimerWithoutATaskForgetsThePausedTask)
{
    TestSupport::TestStore store;
    auto defaults = Platform::UserDefaults::makeInMemory();
    // An older paused task is stored first; without it, the final check would pass even if pause
    // left the preferences alone.
    TrackerPreferences::setPausedTaskStableID(QStringLiteral("earlier"), *defaults);
    const Platform::ManualClock clock(timerStart.addSecs(600));
    store.context().setClock(clock);
    const QDateTime started = clock.now().addSecs(-60);
    auto* timer = store.insert<ActiveTaskSession>(started, nullptr, store.insert<Project>(),
                                                  started, started);

    // No moment is passed, so the stop time must come from the clock set on the context, 60
    // seconds after the timer's start. With tracking on, the stop also leaves one segment.
    ManualTimerController::pause(*timer, store.context(), true, *defaults);

    EXPECT_TRUE(store.context().fetch<ActiveTaskSession>().isEmpty());
    const auto stopped = store.context().fetch<ActivitySegment>();
    ASSERT_EQ(stopped.size(), 1);
    EXPECT_EQ(stopped.first()->endedAt(), clock.now()) << "stopped at the clock's now";
    // The key itself must be gone, which is stricter than reading back an empty value.
    EXPECT_FALSE(defaults->contains(TrackerPreferences::pausedTaskStableIDKey));
}
