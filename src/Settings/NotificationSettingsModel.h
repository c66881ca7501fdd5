// The state and actions of the "Notificações & Rotinas" entry: the permission and pending
// counts of the rituals and of the task reminders, the message line of each, and the page's
// copy of the ritual moments' preferences. Every request to the notification centre goes
// through the window's replanner and the schedulers over its context. The record's "Rituais
// locais" switch changes only when switching the rituals on or off has finished.
//
// The task reminders' counts are those of the window's tasks, so "Agendadas" compares the
// pending reminders with the ones those tasks call for.
//
// Main thread only. Each action runs on its own; the last to finish writes its line and status.
#pragma once

#include "Routines/NotificationScheduling.h"
#include "Routines/RitualNotificationMoment.h"
#include "Routines/RitualNotificationStatus.h"
#include "Routines/RitualPreference.h"
#include "Routines/TaskNotificationStatus.h"

#include "Platform/Notifications/NotificationDesktopSupport.h"

#include <QHash>
#include <QObject>
#include <optional>

class LocalNotificationReplanner;
class SettingsPageModel;

class NotificationSettingsModel : public QObject {
public:
    static inline const QString scheduledTestText =
        QStringLiteral("Teste agendado para daqui a 5 segundos.");
    static inline const QString remindersOffText =
        QStringLiteral("Lembretes de tarefas desativados.");
    static inline const QString noButtonsText = QStringLiteral(
        "A área de trabalho mostra as notificações sem botões: as escolhas ficam no aviso e no sino do Orv-Velmo.");
    static inline const QString noServiceText =
        QStringLiteral("Nenhum serviço de notificações nesta sessão");

    explicit NotificationSettingsModel(SettingsPageModel& page, QObject* parent = nullptr);

    const RitualNotificationStatus& ritualStatus() const { return m_ritualStatus; }
    const std::optional<QString>& ritualMessage() const { return m_ritualMessage; }
    const TaskNotificationStatus& taskStatus() const { return m_taskStatus; }
    const std::optional<QString>& taskMessage() const { return m_taskMessage; }
    // What the desktop cannot show of the notifications; none when it shows them whole.
    std::optional<QString> desktopSupportText() const;

    // Each time the page is shown: the ritual preferences, then both statuses.
    void load();

    // Rituals.
    bool ritualsSwitchedOn() const;
    void setRitualsSwitchedOn(bool on);
    void enableRituals();
    void disableRituals();
    void sendTestRitual();
    // A moment's switch reads the page's copy, on when the copy lacks the moment; its time picker
    // is off only while the switch is.
    bool isMomentEnabled(RitualNotificationMoment moment) const;
    RitualPreference basePreference(RitualNotificationMoment moment) const;
    void setMomentEnabled(RitualNotificationMoment moment, bool enabled);
    void setMomentTime(RitualNotificationMoment moment, int hour, int minute);

    // Task reminders.
    bool remindersEnabled() const;
    void setRemindersEnabled(bool enabled);
    void synchronizeTaskReminders();
    void sendTestTaskReminder();

    static QString authorizationText(RitualNotificationAuthorizationStatus status);
    static QString momentTitle(RitualNotificationMoment moment);
    // A test can be sent unless the permission is refused or could not be read.
    static bool canSendTest(RitualNotificationAuthorizationStatus status);
    static QString errorMessage(const NotificationSchedulingError& error, const QString& fallback);
    // The line that reports a synchronisation of the task reminders.
    static QString
    synchronizationText(const SchedulingResult<TaskNotificationStatus>& synchronized);

private:
    LocalNotificationReplanner& replanner() const;
    const NotificationSchedulingContext& context() const;
    QFuture<QString> synchronizeText();
    void updatePreference(const RitualPreference& preference, RitualNotificationMoment moment);
    void refreshRitualStatus();
    void refreshTaskStatus();
    void refreshDesktopSupport();
    void setRitualMessage(const QString& message);
    void setTaskMessage(const QString& message);
    void finishRitualFailure(const NotificationSchedulingError& error);

    SettingsPageModel& m_page;
    RitualNotificationStatus m_ritualStatus{RitualNotificationAuthorizationStatus::unknown, 0};
    std::optional<QString> m_ritualMessage;
    QHash<RitualNotificationMoment, RitualPreference> m_ritualPreferences;
    TaskNotificationStatus m_taskStatus{RitualNotificationAuthorizationStatus::unknown, 0, 0};
    std::optional<QString> m_taskMessage;
    Platform::NotificationDesktopSupport m_desktopSupport =
        Platform::NotificationDesktopSupport::unknown;
};
