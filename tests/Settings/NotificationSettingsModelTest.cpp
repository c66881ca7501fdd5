/*
 * Works the page's notification controls over a recording centre and checks the lines they show,
 * the counts they report and the requests left pending. The usual path is to prepare tasks,
 * defaults or a permission, call an action on model(), and poll with settle() where the answer may
 * arrive after the call returns. Expected counts are taken from the centre itself by identifier
 * prefix, so the model's own figures are compared with an independent source. A reset begun during
 * a test is held as a lease by the fixture until its destructor. The wording of the
 * synchronisation line is checked apart, as a plain function of its outcome.
 */
#include "Settings/NotificationSettingsModel.h"

#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Routines/RitualPreferencesStore.h"
#include "Routines/TaskNotificationPreferences.h"
#include "ScriptedSettingsHost.h"
#include "Settings/SettingsPageModel.h"
#include "TestRecords.h"
#include "TestTime.h"
#include "TestWait.h"

#include <QTest>
#include <gtest/gtest.h>

using Authorization = RitualNotificationAuthorizationStatus;
using Moment = RitualNotificationMoment;

namespace {

// The ritual switch is expected to show this sentence after a refusal; the synchronisation table
// further down spells the same words out, as its column holds plain char pointers.
const QString deniedText = QStringLiteral(
    "Notificações bloqueadas para o Orv-Velmo. Ative em Configurações do sistema > Notificações.");

// The page's notification controls over a recording centre, a real store and its tasks.
class NotificationSettingsModelTest : public ::testing::Test, protected SettingsPageParts {
protected:
    // Permission is given from the start, so a test that says nothing about it can schedule; the
    // rituals switch test sets its own for each case.
    NotificationSettingsModelTest()
    {
        center().setAuthorizationStatus(Platform::NotificationAuthorizationStatus::Authorized);
    }
    ~NotificationSettingsModelTest() override
    {
        // Runs also when an ASSERT left the test early, so a reset begun by one test is finished
        // before the next test starts.
        if (m_lease)
            LocalAccountLifecycle::finishReset(*m_lease);
    }

    Platform::RecordingNotificationCenter& center() { return host.notificationCenter; }
    Platform::UserDefaults& notificationDefaults() { return *host.notificationDefaults; }
    NotificationSettingsModel& model() { return page.notifications(); }

    // Tasks ahead of the host's clock: a start and a deadline, and a start alone.
    void planThreeReminders()
    {
        // Taken from the clock the replanner is built with, not from the page's `clock`. It stands
        // at 3 March 08:15 UTC, so the first start is 4 March 08:15, its deadline 09:15 and the
        // second start 10:15.
        const QDateTime tomorrow = host.notificationClock.now().addDays(1);
        IssueTask* both = records.task(QStringLiteral("Relatório"));
        both->setScheduledAt(tomorrow);
        both->setDueAt(tomorrow.addSecs(3600));
        records.task(QStringLiteral("Ligar"))->setScheduledAt(tomorrow.addSecs(7200));
        // Has neither a start nor a deadline and so calls for no reminder: three tasks, but 2 + 1
        // + 0 = 3 reminders.
        records.task(QStringLiteral("Sem horário"));
        // The list is a copy made at this moment, so it has to be filled after the last task is
        // created; host.tasks() hands it out as it stands.
        host.windowTasks = store.context().fetch<IssueTask>();
    }
    qsizetype pendingWith(const QString& prefix) const
    {
        // Counts what the centre holds now, without going through the model, so a wrong figure in
        // the model's status cannot hide itself.
        qsizetype count = 0;
        for (const auto& request : host.notificationCenter.pendingRequests())
            count += request.identifier.startsWith(prefix) ? 1 : 0;
        return count;
    }
    // The result is handed back rather than asserted here, so the caller chooses between ASSERT
    // and EXPECT and a failure is reported at the line that waited.
    static bool settle(const std::function<bool()>& done)
    {
        return TestSupport::waitFor(done, TestSupport::patienceMs);
    }
    // Keeping the lease in the fixture makes the reset last past this call, to the end of the
    // test.
    void beginReset() { m_lease = LocalAccountLifecycle::beginReset(); }

    // The base SettingsPageParts is built before this member and destroyed after it, so the host,
    // files, defaults and clock that the page is given are there for its whole life.
    SettingsPageModel page{host, files, *defaults, clock};

private:
    std::optional<LocalAccountLifecycle::ResetLease> m_lease;
};

} // namespace

// "Agendadas" of the reminders compares what is pending with what the window's tasks call for,
// after every action, not with an empty task list.
TEST_F(NotificationSettingsModelTest, TheRemindersCountComesFromTheWindowsTasks)
{
    // The steps share one page and run in order, each on the state the one before left: "switched
    // on" can show 3/3 again because "switched off" took the plan down to 0.
    planThreeReminders();
    struct Step {
        const char* name;
        std::function<void()> act;
        // nullopt expects no line at all, which is what a mere load() leaves.
        std::optional<QString> message;
        // The plan follows the switch as well as the tasks: the same three reminders count as 0
        // while it is off.
        int planned;
    };
    const QList<Step> steps{
        {"shown", [&] { model().load(); }, std::nullopt, 3},
        {"synchronised", [&] { model().synchronizeTaskReminders(); },
         QStringLiteral("Lembretes de tarefas sincronizados: 3/3."), 3},
        {"test sent", [&] { model().sendTestTaskReminder(); },
         NotificationSettingsModel::scheduledTestText, 3},
        {"switched off", [&] { model().setRemindersEnabled(false); },
         NotificationSettingsModel::remindersOffText, 0},
        {"switched on", [&] { model().setRemindersEnabled(true); },
         QStringLiteral("Lembretes de tarefas sincronizados: 3/3."), 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        // A function and not a value, so that the pending requests are counted afresh at each
        // poll; a count taken once, right after act(), could be out of date by the time the model
        // answers. The planned figure is fixed by the step.
        const auto expected = [&] {
            return TaskNotificationStatus{Authorization::authorized,
                                          int(pendingWith(QStringLiteral("ovvelmo.task."))),
                                          step.planned};
        };
        // Message and status are awaited in one condition, as checking them one after the other
        // could pair a new line with an old count.
        EXPECT_TRUE(settle([&] {
            return model().taskMessage() == step.message && model().taskStatus() == expected();
        })) << model().taskMessage().value_or("none").toStdString()
            << " " << model().taskStatus().pendingCount << "/" << model().taskStatus().plannedCount;
    }
    // The last step switched the reminders on, and that has to be in the defaults as well as on
    // the page.
    EXPECT_TRUE(TaskNotificationPreferences::remindersEnabled(notificationDefaults()));
}

// Turning the reminders off says they are off only once they were withdrawn.
TEST_F(NotificationSettingsModelTest, TurningTheRemindersOffReportsAFailedRemoval)
{
    planThreeReminders();
    model().synchronizeTaskReminders();
    // The three requests must be there before the switch is touched, or finding three at the end
    // would prove nothing.
    ASSERT_TRUE(settle([&] { return pendingWith(QStringLiteral("ovvelmo.task.")) == 3; }));
    // A deletion of the local data that begins as the switch is stored stops the withdrawal.
    const QMetaObject::Connection resetOnStore = QObject::connect(
        &notificationDefaults(), &Platform::UserDefaults::valueChanged, [this](const QString& key) {
            // Other keys are ignored, so the reset begins exactly when the switch's new value is
            // stored, which lies between the storing and the withdrawal.
            if (key == TaskNotificationPreferences::remindersEnabledKey)
                beginReset();
        });
    model().setRemindersEnabled(false);
    // Later writes to the defaults must not begin a second reset over the lease already held.
    QObject::disconnect(resetOnStore);
    ASSERT_TRUE(settle([&] { return model().taskMessage().has_value(); }));
    // The line gives the interruption and not remindersOffText, since the three requests are still
    // pending. The stored switch is not rolled back: it reads off while the reminders remain.
    EXPECT_EQ(*model().taskMessage(), QStringLiteral("O agendamento foi interrompido."));
    EXPECT_EQ(pendingWith(QStringLiteral("ovvelmo.task.")), 3);
    EXPECT_FALSE(TaskNotificationPreferences::remindersEnabled(notificationDefaults()));
}

// While the local data are deleted the switch itself waits: nothing is stored or withdrawn.
TEST_F(NotificationSettingsModelTest, TheRemindersSwitchWaitsForADeletion)
{
    planThreeReminders();
    model().synchronizeTaskReminders();
    ASSERT_TRUE(settle([&] { return pendingWith(QStringLiteral("ovvelmo.task.")) == 3; }));
    // Begun before the switch is used, unlike the test above where the reset comes after the value
    // is stored; here even the stored value has to stay as it was.
    beginReset();
    model().setRemindersEnabled(false);
    EXPECT_TRUE(TaskNotificationPreferences::remindersEnabled(notificationDefaults()));
    EXPECT_EQ(pendingWith(QStringLiteral("ovvelmo.task.")), 3);
}

// "Rituais locais" on, with the permission given or refused, then off again.
TEST_F(NotificationSettingsModelTest, TheRitualsSwitchSchedulesAndWithdrawsRitualsAndRoutines)
{
    struct Case {
        const char* name;
        bool grants;
        QString message;
        Authorization authorization;
        bool switchedOn;
        // One for each enabled moment: 4 with the preferences untouched, 0 after a refusal.
        qsizetype rituals;
    };
    // The order matters: the granted case comes last and leaves the rituals scheduled, which the
    // checks after the loop start from.
    for (const Case& c : {
             Case{"refused", false, deniedText, Authorization::denied, false, 0},
             Case{"granted", true, QStringLiteral("Rituais agendados."), Authorization::authorized,
                  true, 4},
         }) {
        SCOPED_TRACE(c.name);
        // The refused case starts undecided, so the denied status found at the end can come only
        // from the refusal scripted on the centre, not from what was set here.
        center().setAuthorizationStatus(
            c.grants ? Platform::NotificationAuthorizationStatus::Authorized
                     : Platform::NotificationAuthorizationStatus::NotDetermined);
        center().setGrantsAuthorization(c.grants);
        // A failed enable leaves the switch off even when it read on.
        settings->setRitualNotificationsEnabled(!c.grants);
        model().setRitualsSwitchedOn(true);
        ASSERT_TRUE(settle([&] {
            return model().ritualMessage() == c.message &&
                   model().ritualStatus().authorization == c.authorization;
        })) << model().ritualMessage().value_or("none").toStdString();
        // Checked against the opposite starting value: the record read on before the refusal and
        // off before the grant, so both cases need a real change.
        EXPECT_EQ(model().ritualsSwitchedOn(), c.switchedOn);
        EXPECT_EQ(model().ritualStatus().pendingCount, c.rituals);
        EXPECT_EQ(pendingWith(QStringLiteral("ovvelmo.ritual.")), c.rituals);
        // Compares two truths: after a refusal no routine may be pending, after a grant at least
        // one must be. How many routines there are is left open.
        EXPECT_EQ(pendingWith(QStringLiteral("ovvelmo.routine.")) > 0, c.grants);
        // A successful scheduling stamps both the time of the sync and the record, with the page's
        // clock.
        if (c.grants) {
            EXPECT_EQ(settings->lastRitualNotificationSyncAt(), clock.now());
            EXPECT_EQ(settings->updatedAt(), clock.now());
        }
    }

    // Builds on the granted case: four rituals are pending when the test notification is sent.
    model().sendTestRitual();
    ASSERT_TRUE(settle(
        [&] { return model().ritualMessage() == NotificationSettingsModel::scheduledTestText; }));
    EXPECT_EQ(model().ritualStatus().pendingCount, 4) << "the test is not counted";

    // The line, the record and the withdrawals are read below without waiting, so they have to be
    // done when this call returns. The status count alone may follow later and is polled.
    model().setRitualsSwitchedOn(false);
    EXPECT_EQ(model().ritualMessage(), QStringLiteral("Rituais desativados."));
    EXPECT_FALSE(model().ritualsSwitchedOn());
    // Switching off clears the time of the last sync instead of keeping the old one.
    EXPECT_EQ(settings->lastRitualNotificationSyncAt(), std::nullopt);
    EXPECT_EQ(pendingWith(QStringLiteral("ovvelmo.ritual.")), 0) << "the test too";
    EXPECT_EQ(pendingWith(QStringLiteral("ovvelmo.routine.")), 0);
    EXPECT_TRUE(settle([&] { return model().ritualStatus().pendingCount == 0; }));
}

// A moment's switch and time: stored at once; rescheduled only while the rituals are on.
TEST_F(NotificationSettingsModelTest, AMomentsPreferenceIsStoredAndReschedulesOnlyWhileOn)
{
    // Written past the model, straight into the store: off, at 21:15. The model answers from its
    // own copy, so it goes on saying the evening is on until load() reads the store again.
    RitualPreferencesStore::setPreference({false, 21, 15}, Moment::evening, notificationDefaults());
    EXPECT_TRUE(model().isMomentEnabled(Moment::evening)) << "missing from the page's copy";
    model().load();
    EXPECT_FALSE(model().isMomentEnabled(Moment::evening));
    EXPECT_TRUE(model().isMomentEnabled(Moment::morning));

    // Changes the time and keeps the switch: the reading moment, by default on at 7:10, is stored
    // as on at 7:05.
    model().setMomentTime(Moment::reading, 7, 5);
    EXPECT_EQ(RitualPreferencesStore::preference(Moment::reading, notificationDefaults()),
              (RitualPreference{true, 7, 5}));
    EXPECT_TRUE(center().addedRequests().isEmpty()) << "the rituals are off";

    model().enableRituals();
    ASSERT_TRUE(settle([&] { return model().ritualMessage() == "Rituais agendados."; }));
    // Four moments less the evening, which the store has off.
    EXPECT_EQ(model().ritualStatus().pendingCount, 3);
    // Turning the moment on keeps its stored time, 21:15, and as the rituals are now on it also
    // reschedules them, from 3 to 4.
    model().setMomentEnabled(Moment::evening, true);
    EXPECT_EQ(RitualPreferencesStore::preference(Moment::evening, notificationDefaults()),
              (RitualPreference{true, 21, 15}));
    EXPECT_TRUE(settle([&] { return model().ritualStatus().pendingCount == 4; }));
    EXPECT_EQ(model().ritualMessage(), QStringLiteral("Rituais agendados.")) << "unchanged";

    // Restoring the defaults shows the moments as the store has them again.
    model().setMomentEnabled(Moment::afternoon, false);
    // The scripted host only notes that a reset was asked for, so the test empties the preferences
    // itself; what is checked is that the model reads them again after the confirmation.
    RitualPreferencesStore::reset(notificationDefaults());
    page.requestRestoreDefaults();
    page.confirmRestoreDefaults();
    EXPECT_TRUE(settle([&] { return model().isMomentEnabled(Moment::afternoon); }));
    // Back from the 7:05 set above to the default 7:10.
    EXPECT_EQ(model().basePreference(Moment::reading), (RitualPreference{true, 7, 10}));
}

// Needs no page or centre: synchronizationText() is static and turns an outcome, a status or an
// error, into a line.
TEST(NotificationSettingsTextsTest, TheSynchronisationLineSaysWhatHappened)
{
    using Error = NotificationSchedulingError;
    struct Case {
        SchedulingResult<TaskNotificationStatus> outcome;
        const char* text;
    };
    // Authorized and provisional give pending/planned, even at 0/0; the other three states name
    // the permission and drop the counts. An error from the centre speaks with its own text,
    // trimmed: "  O serviço recusou.\n" loses its spaces and line break, while " \n" has nothing
    // left after trimming and falls back to the general line.
    const QList<Case> cases{
        {TaskNotificationStatus{Authorization::authorized, 2, 5},
         "Lembretes de tarefas sincronizados: 2/5."},
        {TaskNotificationStatus{Authorization::provisional, 0, 0},
         "Lembretes de tarefas sincronizados: 0/0."},
        {TaskNotificationStatus{Authorization::notDetermined, 0, 3},
         "Notificações de tarefas: Não solicitada."},
        {TaskNotificationStatus{Authorization::denied, 0, 3},
         "Notificações de tarefas: Bloqueada no sistema."},
        {TaskNotificationStatus{Authorization::unknown, 0, 3},
         "Notificações de tarefas: Desconhecida."},
        {Platform::failure(Error::cancelled()), "Sincronização de lembretes cancelada."},
        {Platform::failure(Error::denied()),
         "Notificações bloqueadas para o Orv-Velmo. Ative em Configurações do sistema > Notificações."},
        {Platform::failure(Error::centre(QStringLiteral("  O serviço recusou.\n"))),
         "O serviço recusou."},
        {Platform::failure(Error::centre(QStringLiteral(" \n"))),
         "Não foi possível sincronizar lembretes de tarefas."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NotificationSettingsModel::synchronizationText(c.outcome),
                  QString::fromUtf8(c.text));
}

// What the desktop cannot show is said on the page; a desktop that shows everything adds no line.
TEST_F(NotificationSettingsModelTest, ThePageSaysWhatTheDesktopCannotShow)
{
    // One model goes through the cases in turn, so "buttons again" also shows that the line left
    // by "no service" is taken away.
    const struct {
        const char* name;
        Platform::NotificationDesktopSupport support;
        std::optional<QString> text;
    } cases[] = {
        {"no buttons", Platform::NotificationDesktopSupport::withoutButtons,
         NotificationSettingsModel::noButtonsText},
        {"no service", Platform::NotificationDesktopSupport::none,
         QStringLiteral("Nenhum serviço de notificações nesta sessão")},
        {"buttons again", Platform::NotificationDesktopSupport::full, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The support is changed before load(), which is the call expected to bring the new line
        // to the page.
        center().setDesktopSupport(c.support);
        model().load();
        EXPECT_TRUE(settle([&] { return model().desktopSupportText() == c.text; }));
    }
}
