/*
 * Takes task reminders from the plan to the snoozed copy. Tasks live in a test store and are
 * fetched anew for each synchronisation, which replaces the planned requests in the fixture's
 * centre. Snoozing goes through the action handler instead and leaves a copy that no plan
 * contains, so later synchronisations have to recognise it and decide from its task whether it
 * stays.
 */
#include "Routines/LocalTaskNotificationScheduler.h"
#include "SchedulingFixture.h"

#include "Platform/Notifications/NotificationResponse.h"
#include "Routines/NotificationActionHandler.h"
#include "Routines/NotificationPreferences.h"
#include "Routines/TaskNotificationPreferences.h"

#include "TestRecords.h"
#include "TestStore.h"

using namespace TestSupport;
namespace TaskScheduler = LocalTaskNotificationScheduler;

namespace {

class TaskReminderTest : public SchedulingFixture {
protected:
    // Both dates are set even when empty, so a task has exactly the times named in the call.
    IssueTask* task(const QString& title, std::optional<QDateTime> start,
                    std::optional<QDateTime> due = std::nullopt, Project* project = nullptr)
    {
        IssueTask* made = records.task(title, project);
        made->setScheduledAt(start);
        made->setDueAt(due);
        return made;
    }
    QList<IssueTask*> tasks() { return store.context().fetch<IssueTask>(); }
    SchedulingResult<TaskNotificationStatus> synchronize()
    {
        return await(TaskScheduler::synchronizeIfAllowed(context(), tasks(), clock.now()));
    }
    // The user presses "Adiar" on the shown reminder.
    void snooze(const QString& identifier, const QDateTime& at)
    {
        // pending() gives a pointer to a request held by the centre. The request is copied before
        // the removal below, which could leave that pointer dangling.
        const Platform::NotificationRequest* shown = pending(identifier);
        ASSERT_TRUE(shown);
        const Platform::NotificationRequest copy = *shown;
        // A reminder that has been shown is no longer pending; taking it out by hand plays the
        // part of its delivery.
        center.removePendingRequests({identifier});
        NotificationActionHandler::handle(
            {QStringLiteral("ovvelmo.action.task.snooze"), copy, at, false}, center, at,
            saoPauloCalendar, *defaults);
    }

    TestStore store;
    // Built on the store, so declared after it. Its date lies well before the clock's 10 March.
    TestRecords records{store, inSaoPauloMarch2026(1, 9, 0)};
};

} // namespace

TEST_F(TaskReminderTest, PlansStartsAndDeadlinesAheadOfNowForOpenTasks)
{
    Project* project = records.project(QStringLiteral("Casa"));
    const QDateTime ten = inSaoPauloMarch2026(10, 10, 0);
    IssueTask* both = task(QStringLiteral("  "), ten, ten, project);
    IssueTask* done = task(QStringLiteral("Feita"), ten, ten);
    // Both times are still ahead, so the status is the one thing that can keep this task out.
    done->setStatusRawValue(QStringLiteral("Concluidos"));
    // A time equal to now is not ahead of it: neither the start nor the deadline is planned.
    IssueTask* now = task(QStringLiteral("Agora"), clock.now(), clock.now());
    IssueTask* dayOnly = task(QStringLiteral("Dia"), std::nullopt, std::nullopt);
    // A day without a time gives no moment to remind at, so this task plans nothing.
    dayOnly->setScheduledDayKey(QStringLiteral("2026-03-11"));
    IssueTask* unknownStatus = task(QStringLiteral("Relatório"), std::nullopt, ten.addSecs(60));
    // A status the model does not know counts as open, so its deadline at 10:01 is planned and
    // comes last.
    unknownStatus->setStatusRawValue(QStringLiteral("Arquivada"));

    const auto plans = TaskScheduler::plannedNotifications(tasks(), clock.now(), true);
    // Two for the task with start and deadline at 10:00, one for the unknown status.
    ASSERT_EQ(plans.size(), 3);
    // Same instant: "due" sorts before "scheduled".
    EXPECT_EQ(plans[0].identifier, QStringLiteral("ovvelmo.task.%1.due").arg(both->stableID()));
    // A title of blanks is treated as missing and gets the substitute text.
    EXPECT_EQ(plans[0].title, QStringLiteral("Tarefa sem título"));
    EXPECT_EQ(plans[0].body, QStringLiteral("Prazo chegando - Casa."));
    EXPECT_EQ(plans[1].body, QStringLiteral("Hora planejada para começar - Casa."));
    EXPECT_EQ(plans[2].body, QStringLiteral("Prazo chegando."));
    EXPECT_TRUE(TaskScheduler::plannedNotifications(tasks(), clock.now(), false).isEmpty());
    Q_UNUSED(now);
}

TEST_F(TaskReminderTest, TheSwitchAndTheStyleTurnRemindersOff)
{
    task(QStringLiteral("Revisar"), inSaoPauloMarch2026(10, 10, 0));
    ASSERT_TRUE(await(TaskScheduler::sendTestTaskReminder(context())).ok());
    auto status = synchronize();
    ASSERT_TRUE(status.ok());
    EXPECT_EQ(status.value(),
              (TaskNotificationStatus{RitualNotificationAuthorizationStatus::authorized, 1, 1}));

    for (const auto& [key, value] :
         {std::pair{TaskNotificationPreferences::remindersEnabledKey, QVariant(false)},
          std::pair{NotificationPreferences::taskReminderStyleKey, QVariant("off")}}) {
        SCOPED_TRACE(key.toStdString());
        // Both settings are cleared on each pass. Otherwise the switch left off by the first pass
        // would empty the list in the second, whatever the style did.
        defaults->remove(TaskNotificationPreferences::remindersEnabledKey);
        defaults->remove(NotificationPreferences::taskReminderStyleKey);
        ASSERT_TRUE(synchronize().ok());
        // The task's own start is all that is pending; the test reminder sent above does not
        // outlast synchronisation.
        ASSERT_EQ(center.pendingRequests().size(), 1);
        // The type of the value picks the setter: the switch is stored as a boolean, the style as
        // text.
        if (value.typeId() == QMetaType::Bool)
            defaults->setBool(key, false);
        else
            defaults->setString(key, value.toString());
        ASSERT_TRUE(synchronize().ok());
        EXPECT_TRUE(center.pendingRequests().isEmpty());
    }
}

TEST_F(TaskReminderTest, ASnoozedReminderOutlivesLaterSynchronisationsUntilItsTaskChanges)
{
    // One minute ahead of the 08:30 clock, so it is planned now and past as soon as the clock is
    // moved.
    IssueTask* report = task(QStringLiteral("Relatório"), inSaoPauloMarch2026(10, 8, 31));
    IssueTask* other = task(QStringLiteral("Outra"), inSaoPauloMarch2026(12, 8, 0));
    ASSERT_TRUE(synchronize().ok());
    const QString reminder = QStringLiteral("ovvelmo.task.%1.scheduled").arg(report->stableID());

    // It fires at 08:31 and is snoozed; a capture, a save of another task and a start-up follow.
    const QDateTime snoozedAt = inSaoPauloMarch2026(10, 8, 31, 10);
    clock.set(snoozedAt);
    snooze(reminder, snoozedAt);
    // The suffix is the moment of the press, 08:31:10, not the planned 08:31:00.
    const QString copy =
        reminder + QStringLiteral(".snooze.") + QString::number(snoozedAt.toSecsSinceEpoch());
    ASSERT_TRUE(pending(copy));
    clock.advance(60);
    other->setTitle(QStringLiteral("Outra, editada"));
    // Edited at 08:32:10, after the snooze, but it is not the snoozed task.
    other->setUpdatedAt(clock.now());
    task(QStringLiteral("Capturada"), inSaoPauloMarch2026(13, 8, 0));
    ASSERT_TRUE(synchronize().ok());
    // Run twice, because a copy kept by the first run could still be taken for a leftover by the
    // second.
    ASSERT_TRUE(synchronize().ok());
    ASSERT_TRUE(pending(copy)) << pendingIdentifiers().join(u' ').toStdString();
    // The request is left as it was; had it been planned again with the time remaining, the
    // interval would be shorter than 900.
    EXPECT_EQ(pending(copy)->trigger->intervalSeconds(), 900);

    // The copy goes once its task is edited after the snooze (or done, or deleted).
    report->setUpdatedAt(clock.now());
    // The report now counts as updated at 08:32:10, later than the snooze at 08:31:10, so the copy
    // speaks for an outdated task.
    ASSERT_TRUE(synchronize().ok());
    EXPECT_FALSE(pending(copy));
}
