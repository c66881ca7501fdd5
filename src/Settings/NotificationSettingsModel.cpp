/*
 * Backs the notification settings: the ritual switch and its moments, the task reminders, the test
 * buttons and the note on the desktop's support. Statuses, messages and preferences are kept as
 * copies here, and the page is refreshed after they change. Scheduling is asynchronous: an action
 * sets a progress text or stores a choice, and its continuation later brings the result and the
 * final message. Settings are written through the page, while preferences in the defaults go
 * through the host's write gate. Rituals and task reminders keep separate messages and statuses.
 */
#include "Settings/NotificationSettingsModel.h"

#include "Commands/WriteGate.h"
#include "Model/Routines/RoutineStore.h"
#include "Model/Settings/AppSettings.h"
#include "Platform/Core/Clock.h"
#include "Platform/Notifications/UserNotificationCenter.h"
#include "Routines/LocalNotificationReplanner.h"
#include "Routines/LocalRitualNotificationScheduler.h"
#include "Routines/LocalRoutineNotificationScheduler.h"
#include "Routines/LocalTaskNotificationScheduler.h"
#include "Routines/RitualPreferencesStore.h"
#include "Routines/TaskNotificationPreferences.h"
#include "Settings/SettingsPageHost.h"
#include "Settings/SettingsPageModel.h"

namespace RitualScheduler = LocalRitualNotificationScheduler;
namespace TaskScheduler = LocalTaskNotificationScheduler;

namespace {

const QString sendingTestText = QStringLiteral("Enviando teste...");
const QString testFailureText = QStringLiteral("Não foi possível enviar o teste.");
const QString ritualFailureText = QStringLiteral("Não foi possível agendar os rituais.");
const QString remindersOffFailureText =
    QStringLiteral("Não foi possível desativar os lembretes de tarefas.");

// Asks for the authorization first and counts the pending requests when the answer arrives, so the
// count is as recent as the status. The context is captured by copy because the continuation may
// run after the caller's reference is gone.
QFuture<RitualNotificationStatus> freshRitualStatus(const NotificationSchedulingContext& context)
{
    return RitualScheduler::notificationAuthorizationStatus(context).then(
        [context](RitualNotificationAuthorizationStatus authorization) {
            return RitualNotificationStatus{authorization,
                                            RitualScheduler::pendingRitualRequestCount(context)};
        });
}

} // namespace

// The page is held by reference and used by nearly every action, so it must outlive this model.
NotificationSettingsModel::NotificationSettingsModel(SettingsPageModel& page, QObject* parent)
    : QObject(parent), m_page(page)
{
    // The reset removes the ritual preferences and replans on a later turn; read both after it.
    connect(&page, &SettingsPageModel::defaultsRestored, this, &NotificationSettingsModel::load,
            Qt::QueuedConnection);
}

LocalNotificationReplanner& NotificationSettingsModel::replanner() const
{
    return m_page.host().notificationReplanner();
}

const NotificationSchedulingContext& NotificationSettingsModel::context() const
{
    return replanner().context();
}

// Preferences are read before the first refresh, so the page shows them at once; the three
// statuses arrive later and each refreshes the page again. Without defaults the preferences
// already held stay.
void NotificationSettingsModel::load()
{
    if (context().defaults)
        m_ritualPreferences = RitualPreferencesStore::all(*context().defaults);
    m_page.refresh();
    refreshRitualStatus();
    refreshTaskStatus();
    refreshDesktopSupport();
}

// Its own slot: each change of support runs it again. As every run also connects, the unique
// connection is what keeps repeated loads from piling up calls.
void NotificationSettingsModel::refreshDesktopSupport()
{
    if (!context().center)
        return;
    // A notification service that starts or stops while the page is open changes its note.
    connect(context().center.data(), &Platform::UserNotificationCenter::desktopSupportChanged, this,
            &NotificationSettingsModel::refreshDesktopSupport, Qt::UniqueConnection);
    context().center->desktopSupport().then(this,
                                            [this](Platform::NotificationDesktopSupport support) {
                                                m_desktopSupport = support;
                                                m_page.refresh();
                                            });
}

std::optional<QString> NotificationSettingsModel::desktopSupportText() const
{
    // `unknown` gives no note, so the page shows no warning before the first answer arrives.
    switch (m_desktopSupport) {
    case Platform::NotificationDesktopSupport::withoutButtons:
        return noButtonsText;
    case Platform::NotificationDesktopSupport::none:
        return noServiceText;
    case Platform::NotificationDesktopSupport::unknown:
    case Platform::NotificationDesktopSupport::full:
        break;
    }
    return std::nullopt;
}

void NotificationSettingsModel::refreshRitualStatus()
{
    // With `this` as context the continuation runs in this object's thread and is dropped if the
    // model is destroyed first. The other continuations that touch members rely on the same.
    freshRitualStatus(context()).then(this, [this](const RitualNotificationStatus& status) {
        m_ritualStatus = status;
        m_page.refresh();
    });
}

void NotificationSettingsModel::refreshTaskStatus()
{
    TaskScheduler::status(context(), m_page.host().tasks(), context().clock.get().now())
        .then(this, [this](const TaskNotificationStatus& status) {
            m_taskStatus = status;
            m_page.refresh();
        });
}

void NotificationSettingsModel::setRitualMessage(const QString& message)
{
    m_ritualMessage = message;
    m_page.refresh();
}

void NotificationSettingsModel::setTaskMessage(const QString& message)
{
    m_taskMessage = message;
    m_page.refresh();
}

bool NotificationSettingsModel::ritualsSwitchedOn() const
{
    // Settings may be absent; the switch then reads off.
    const AppSettings* settings = m_page.settings();
    return settings && settings->ritualNotificationsEnabled();
}

// Switching on does not store the setting here: `enableRituals` writes it only at the end of its
// chain, so until then the switch still reads its earlier value.
void NotificationSettingsModel::setRitualsSwitchedOn(bool on)
{
    if (on)
        enableRituals();
    else
        disableRituals();
}

// Runs in two stages: permission and rituals first, then the routines. The setting is turned on
// only when both succeed; a failure in either goes to `finishRitualFailure`, which turns it off.
void NotificationSettingsModel::enableRituals()
{
    setRitualMessage(QStringLiteral("Solicitando permissão..."));
    // A copy, since the callbacks below use it after this method has returned. `this->` is needed
    // because the local name hides the method.
    const NotificationSchedulingContext context = this->context();
    RitualScheduler::requestAuthorizationAndSchedule(context).then(
        this, [this, context](const SchedulingResult<RitualNotificationStatus>& rituals) {
            // Rituals scheduled without defaults also end here, as the routines could not be read
            // in the next stage. There is no error to read in that case, so it is reported as
            // cancelled.
            if (!rituals.ok() || !context.defaults) {
                finishRitualFailure(rituals.ok() ? NotificationSchedulingError::cancelled()
                                                 : rituals.error());
                return;
            }
            // Shown before the routines are done, so the page already has the new ritual status
            // while the second stage runs.
            m_ritualStatus = rituals.value();
            m_page.refresh();
            LocalRoutineNotificationScheduler::synchronizeIfAllowed(
                context, RoutineStore::all(*context.defaults), context.clock.get().now())
                .then(this, [this](const SchedulingResult<void>& routines) {
                    if (!routines.ok()) {
                        finishRitualFailure(routines.error());
                        return;
                    }
                    const QDateTime now = m_page.clock().now();
                    // The switch and the time of the synchronisation go in one write, so neither
                    // is stored without the other being set.
                    m_page.write([now](AppSettings& s) {
                        s.setRitualNotificationsEnabled(true);
                        s.setLastRitualNotificationSyncAt(now);
                    });
                    setRitualMessage(QStringLiteral("Rituais agendados."));
                });
        });
}

// What was scheduled before the failure stays; the switch reads off.
void NotificationSettingsModel::finishRitualFailure(const NotificationSchedulingError& error)
{
    m_page.write([](AppSettings& s) { s.setRitualNotificationsEnabled(false); });
    // Read again because the rituals may already be scheduled when it was the routines that
    // failed.
    refreshRitualStatus();
    setRitualMessage(errorMessage(error, ritualFailureText));
}

void NotificationSettingsModel::disableRituals()
{
    // The rituals with their test and snoozed copies, and every routine notification.
    replanner().switchOff();
    // The last synchronisation is cleared with the switch, so no time remains from a schedule that
    // was withdrawn.
    m_page.write([](AppSettings& s) {
        s.setRitualNotificationsEnabled(false);
        s.setLastRitualNotificationSyncAt(std::nullopt);
    });
    setRitualMessage(QStringLiteral("Rituais desativados."));
    refreshRitualStatus();
}

// Leaves the ritual switch alone. The status is read again whether or not the test was sent, and
// an error's own description is preferred to the general text.
void NotificationSettingsModel::sendTestRitual()
{
    setRitualMessage(sendingTestText);
    RitualScheduler::sendTestRitual(context()).then(
        this, [this](const SchedulingResult<void>& sent) {
            refreshRitualStatus();
            setRitualMessage(sent.ok() ? scheduledTestText
                                       : errorMessage(sent.error(), testFailureText));
        });
}

// Looks for the whole preference in three places: the copy held here, then the stored one, then
// the built-in default when there are no defaults. The setters change one part of it, so they need
// the other parts filled in.
RitualPreference NotificationSettingsModel::basePreference(RitualNotificationMoment moment) const
{
    if (const auto known = m_ritualPreferences.constFind(moment);
        known != m_ritualPreferences.constEnd())
        return *known;
    if (!context().defaults)
        return RitualPreferencesStore::defaultPreference(moment);
    return RitualPreferencesStore::preference(moment, *context().defaults);
}

bool NotificationSettingsModel::isMomentEnabled(RitualNotificationMoment moment) const
{
    // A moment not loaded yet reads as enabled. The two zeros are mere filler, since only
    // `isEnabled` is taken from the fallback.
    return m_ritualPreferences.value(moment, RitualPreference{true, 0, 0}).isEnabled;
}

// Starts from the full preference so that the time survives: turning off a moment set to 8:30 and
// on again brings back 8:30.
void NotificationSettingsModel::setMomentEnabled(RitualNotificationMoment moment, bool enabled)
{
    RitualPreference preference = basePreference(moment);
    preference.isEnabled = enabled;
    updatePreference(preference, moment);
}

// Hour and minute are changed together and stored once, so no half-changed time is scheduled. The
// moment's on or off state is kept.
void NotificationSettingsModel::setMomentTime(RitualNotificationMoment moment, int hour, int minute)
{
    RitualPreference preference = basePreference(moment);
    preference.hour = hour;
    preference.minute = minute;
    updatePreference(preference, moment);
}

// Stores the preference, then updates the copy held here, then reschedules. The order matters: a
// write the gate does not run leaves the copy, the page and the schedule as they were.
void NotificationSettingsModel::updatePreference(const RitualPreference& preference,
                                                 RitualNotificationMoment moment)
{
    // Without defaults the first test fails and the method goes on, so the change lives only in
    // this model's copy.
    if (context().defaults && !m_page.host().writeGate().run([&] {
            RitualPreferencesStore::setPreference(preference, moment, *context().defaults);
        }))
        return;
    m_ritualPreferences.insert(moment, preference);
    m_page.refresh();
    // With the rituals off, the preference is kept but no scheduling is started.
    if (!ritualsSwitchedOn())
        return;
    RitualScheduler::scheduleDailyRitualsIfAllowed(context()).then(
        this, [this](const SchedulingResult<RitualNotificationStatus>& rituals) {
            // Unlike a failure while switching on, this one neither turns the switch off nor sets
            // a message; it only reads the status again.
            if (!rituals.ok()) {
                refreshRitualStatus();
                return;
            }
            m_ritualStatus = rituals.value();
            m_page.refresh();
        });
}

// Without defaults the reminders read off, which matches `setRemindersEnabled` refusing to change
// them.
bool NotificationSettingsModel::remindersEnabled() const
{
    return context().defaults && TaskNotificationPreferences::remindersEnabled(*context().defaults);
}

// The choice is stored before planning, since the plan follows the stored switch. Without
// defaults, or when the gate does not run the write, it stops there: no refresh, no planning and
// no message.
void NotificationSettingsModel::setRemindersEnabled(bool enabled)
{
    if (!context().defaults || !m_page.host().writeGate().run([&] {
            context().defaults->setBool(TaskNotificationPreferences::remindersEnabledKey, enabled);
        }))
        return;
    m_page.refresh();
    if (enabled) {
        // The switch stays on even if this synchronisation fails or permission is denied; the
        // message tells the outcome.
        synchronizeText().then(this, [this](const QString& text) {
            setTaskMessage(text);
            refreshTaskStatus();
        });
        return;
    }
    // With the switch off the plan is empty: the pending reminders are withdrawn.
    replanner()
        .replanTaskReminders(m_page.host().tasks())
        .then(this, [this](const SchedulingResult<TaskNotificationStatus>& withdrawn) {
            setTaskMessage(withdrawn.ok()
                               ? remindersOffText
                               : errorMessage(withdrawn.error(), remindersOffFailureText));
            refreshTaskStatus();
        });
}

// Turns the result into text so that both callers show the same wording. The continuation captures
// nothing and needs no context object; the callers attach `this` when they store the text.
QFuture<QString> NotificationSettingsModel::synchronizeText()
{
    return TaskScheduler::requestAuthorizationAndSynchronize(context(), m_page.host().tasks(),
                                                             context().clock.get().now())
        .then([](const SchedulingResult<TaskNotificationStatus>& synchronized) {
            return synchronizationText(synchronized);
        });
}

// Runs the same synchronisation as switching the reminders on, but leaves the stored switch
// untouched.
void NotificationSettingsModel::synchronizeTaskReminders()
{
    setTaskMessage(QStringLiteral("Sincronizando lembretes..."));
    synchronizeText().then(this, [this](const QString& text) {
        setTaskMessage(text);
        refreshTaskStatus();
    });
}

// The counterpart of `sendTestRitual`, writing to the task message and status so that the ritual
// part of the page does not change.
void NotificationSettingsModel::sendTestTaskReminder()
{
    setTaskMessage(sendingTestText);
    TaskScheduler::sendTestTaskReminder(context()).then(
        this, [this](const SchedulingResult<void>& sent) {
            refreshTaskStatus();
            setTaskMessage(sent.ok() ? scheduledTestText
                                     : errorMessage(sent.error(), testFailureText));
        });
}

QString NotificationSettingsModel::authorizationText(RitualNotificationAuthorizationStatus status)
{
    switch (status) {
    case RitualNotificationAuthorizationStatus::notDetermined:
        return QStringLiteral("Não solicitada");
    case RitualNotificationAuthorizationStatus::denied:
        return QStringLiteral("Bloqueada no sistema");
    case RitualNotificationAuthorizationStatus::authorized:
        return QStringLiteral("Autorizada");
    case RitualNotificationAuthorizationStatus::provisional:
        return QStringLiteral("Provisória");
    case RitualNotificationAuthorizationStatus::ephemeral:
        return QStringLiteral("Temporária");
    case RitualNotificationAuthorizationStatus::unknown:
        break;
    }
    // Shared by `unknown` and any value outside the enumerators.
    return QStringLiteral("Desconhecida");
}

QString NotificationSettingsModel::momentTitle(RitualNotificationMoment moment)
{
    // The page names each moment as its notification does.
    return title(moment);
}

// A permission not yet asked for still allows a test; only a blocked or unknown one rules it out.
bool NotificationSettingsModel::canSendTest(RitualNotificationAuthorizationStatus status)
{
    return status != RitualNotificationAuthorizationStatus::denied &&
           status != RitualNotificationAuthorizationStatus::unknown;
}

// A description of nothing but blanks counts as empty, so the user never sees a blank message as
// long as the fallback has text.
QString NotificationSettingsModel::errorMessage(const NotificationSchedulingError& error,
                                                const QString& fallback)
{
    const QString described = error.description().trimmed();
    return described.isEmpty() ? fallback : described;
}

// Separates three outcomes: an error, a success without permission, and a real synchronisation
// with its counts. The error must be ruled out before the value is read.
QString NotificationSettingsModel::synchronizationText(
    const SchedulingResult<TaskNotificationStatus>& synchronized)
{
    if (!synchronized.ok()) {
        // Tested before the general error text, so a cancellation gets its own wording whatever
        // its description says.
        if (synchronized.error().kind == NotificationSchedulingError::Kind::cancelled)
            return QStringLiteral("Sincronização de lembretes cancelada.");
        return errorMessage(synchronized.error(),
                            QStringLiteral("Não foi possível sincronizar lembretes de tarefas."));
    }
    const TaskNotificationStatus& status = synchronized.value();
    // A successful result may still lack permission. Counts would mislead there, so the state is
    // named instead: a denied one gives "Notificações de tarefas: Bloqueada no sistema."
    if (!isAllowed(status.authorization))
        return QStringLiteral("Notificações de tarefas: ") +
               authorizationText(status.authorization) + QLatin1Char('.');
    // Pending comes before planned: 3 pending of 5 planned ends in "3/5."
    return QStringLiteral("Lembretes de tarefas sincronizados: %1/%2.")
        .arg(status.pendingCount)
        .arg(status.plannedCount);
}
