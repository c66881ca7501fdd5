#include "App/MainWindow/WindowNotificationPlanning.h"

#include "NotificationPlanningFixture.h"
#include "TestWait.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class WindowNotificationPlanningTest : public NotificationPlanningFixture {};

} // namespace

// Start-up with "Rituais locais" on plans the rituals and routines and keeps the time in the
// settings record; after a settings reset the switch is off, and its follow-up withdraws them.
TEST_F(WindowNotificationPlanningTest, StartUpRestoresWhatTheSwitchAllowsAndTheResetWithdrawsIt)
{
    settings->setRitualNotificationsEnabled(true);
    const MainWindowStartupWork work = planning.startupWork();
    ASSERT_TRUE(work.restoreRitualNotifications);
    QFuture<void> restored = work.restoreRitualNotifications();
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return restored.isFinished(); }, TestSupport::patienceMs));
    EXPECT_GE(ritualAndRoutineRequests().size(), 4);
    EXPECT_TRUE(settings->lastRitualNotificationSyncAt().has_value());

    settings->setRitualNotificationsEnabled(false);
    for (const auto& step : planning.afterSettingsReset())
        step();
    planning.routineSync()(RoutineStore::all());
    planning.afterImport()();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ritualAndRoutineRequests().isEmpty());

    WindowNotificationPlanning isolated(state, center, true);
    EXPECT_FALSE(isolated.startupWork().restoreRitualNotifications);
    EXPECT_FALSE(isolated.routineSync());
}
