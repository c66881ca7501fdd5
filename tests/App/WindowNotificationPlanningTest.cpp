#include "App/MainWindow/WindowNotificationPlanning.h"

#include "App/MainWindow/MainWindowState.h"
#include "Model/Routines/RoutineResponseStore.h"
#include "Model/Routines/RoutineStore.h"
#include "Model/Settings/AppSettings.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestWait.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class WindowNotificationPlanningTest : public ::testing::Test {
protected:
    WindowNotificationPlanningTest()
    {
        Platform::UserDefaults::useInMemoryStandardSuite();
        for (const char* key : {RoutineStore::storageKey, RoutineResponseStore::storageKey})
            Platform::UserDefaults::standard().remove(QString::fromLatin1(key));
        center.setAuthorizationStatus(Platform::NotificationAuthorizationStatus::Authorized);
        settings = records.settings();
        EXPECT_TRUE(store.context().save().ok());
    }

    QStringList ritualAndRoutineRequests() const
    {
        QStringList identifiers;
        for (const auto& request : center.pendingRequests()) {
            if (request.identifier.startsWith(QStringLiteral("ovvelmo.ritual.")) ||
                request.identifier.startsWith(QStringLiteral("ovvelmo.routine.")))
                identifiers.append(request.identifier);
        }
        return identifiers;
    }

    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, QDateTime::currentDateTimeUtc().addDays(-1)};
    AppSettings* settings = nullptr;
    MainWindowState state{store.context(), nullptr};
    Platform::RecordingNotificationCenter center;
    WindowNotificationPlanning planning{state, center, false};
};

} // namespace

// Start-up with "Rituais locais" on plans the rituals and routines and keeps the time in the
// settings record; after a settings reset the switch is off, and its follow-up withdraws them.
TEST_F(WindowNotificationPlanningTest, StartUpRestoresWhatTheSwitchAllowsAndTheResetWithdrawsIt)
{
    settings->setRitualNotificationsEnabled(true);
    const MainWindowStartupWork work = planning.startupWork();
    ASSERT_TRUE(work.restoreRitualNotifications);
    QFuture<void> restored = work.restoreRitualNotifications();
    ASSERT_TRUE(QTest::qWaitFor([&] { return restored.isFinished(); }, TestSupport::patienceMs));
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
