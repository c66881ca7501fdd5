#include "App/MainWindow/SettingsPageActions.h"

#include "App/MainWindow/MainWindowState.h"
#include "App/MainWindow/WindowNotificationPlanning.h"
#include "Model/Routines/RoutineResponseStore.h"
#include "Model/Routines/RoutineStore.h"
#include "Model/Settings/AppSettings.h"
#include "Platform/Core/Clock.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestWait.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

qsizetype ritualAndRoutineRequests(const Platform::RecordingNotificationCenter& center)
{
    qsizetype count = 0;
    for (const auto& request : center.pendingRequests())
        count += request.identifier.startsWith(QStringLiteral("ovvelmo.ritual.")) ||
                 request.identifier.startsWith(QStringLiteral("ovvelmo.routine."));
    return count;
}

} // namespace

// Restoring the defaults from the settings page switches "Rituais locais" off, and what it
// had scheduled goes with it.
TEST(SettingsPageActionsTest, RestoringTheDefaultsWithdrawsTheRitualsAndRoutines)
{
    Platform::UserDefaults::useInMemoryStandardSuite();
    for (const char* key : {RoutineStore::storageKey, RoutineResponseStore::storageKey})
        Platform::UserDefaults::standard().remove(QString::fromLatin1(key));
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, QDateTime::currentDateTimeUtc().addDays(-1)};
    AppSettings* settings = records.settings();
    settings->setRitualNotificationsEnabled(true);
    ASSERT_TRUE(store.context().save().ok());
    MainWindowState state{store.context(), nullptr};
    Platform::RecordingNotificationCenter center;
    center.setAuthorizationStatus(Platform::NotificationAuthorizationStatus::Authorized);
    WindowNotificationPlanning planning{state, center, false};
    SettingsPageActions actions({state, Platform::UserDefaults::standard(), center,
                                 planning.replanner(), planning.afterSettingsReset(),
                                 Platform::Clock::system(), [] { return nullptr; },
                                 [] { return false; }, [](const QString&) {}});

    ASSERT_TRUE(
        TestSupport::waitUntilFinished(planning.startupWork().restoreRitualNotifications()));
    ASSERT_GE(ritualAndRoutineRequests(center), 4);
    actions.resetSettings();
    EXPECT_FALSE(settings->ritualNotificationsEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ritualAndRoutineRequests(center) == 0; },
                                TestSupport::patienceMs))
        << ritualAndRoutineRequests(center) << " still pending";
}
