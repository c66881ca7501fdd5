#include "App/MainWindow/WindowNotificationPlanning.h"

#include "Model/Tasks/IssueTask.h"
#include "NotificationPlanningFixture.h"
#include "Routines/LocalTaskNotificationScheduler.h"
#include "Routines/NotificationActionContract.h"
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

// The reminders are planned at the window's clock's now, not the real one: a task due the
// morning after the window's day has its reminder whatever the date the test runs on.
TEST_F(WindowNotificationPlanningTest, TaskRemindersArePlannedAtTheWindowsClock)
{
    Platform::ManualClock clock(QDateTime(QDate(2026, 3, 10), QTime(10, 0)));
    store.context().setClock(clock);
    WindowNotificationPlanning onTheClock(state, center, false);
    IssueTask::Fields fields = records.taskFields(QStringLiteral("Pagar o aluguel"));
    fields.dueAt = QDateTime(QDate(2026, 3, 11), QTime(9, 0));
    IssueTask* task = records.task(fields);
    ASSERT_TRUE(store.context().save().ok());

    onTheClock.taskReminderSync()({task});
    const auto plannedFor = [&] {
        for (const auto& request : center.pendingRequests())
            if (request.identifier.startsWith(LocalTaskNotificationScheduler::identifierPrefix))
                return request.content.userInfo.value(
                    QLatin1String(NotificationActionContract::taskIDKey));
        return QVariant();
    };
    EXPECT_TRUE(
        TestSupport::waitFor([&] { return plannedFor().isValid(); }, TestSupport::patienceMs));
    EXPECT_EQ(plannedFor().toString(), task->stableID());
}
