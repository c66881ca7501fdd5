// The one way the application replans its local notifications in the background: at start-up,
// after the routines page, the timeline or an import changed routines, after a settings reset
// and after task changes. The settings record's "Rituais locais" switch governs the rituals and
// the routine notifications together: while it is off, every replanning of them withdraws
// whatever of them is pending instead (the rituals, their test, every snoozed copy and the
// routine requests), so no path schedules them again. Turning the switch on and off is the
// settings page's, through the schedulers and `switchOff`.
//
// Main thread only. Failures and cancellations end quietly unless the caller reads them.
#pragma once

#include "Model/Routines/Routine.h"
#include "Routines/NotificationScheduling.h"
#include "Routines/RitualNotificationStatus.h"
#include "Routines/TaskNotificationStatus.h"

#include <QFuture>
#include <functional>

class IssueTask;

class LocalNotificationReplanner {
public:
    // `ritualsSwitchedOn` reads the switch afresh at every call.
    LocalNotificationReplanner(NotificationSchedulingContext context,
                               std::function<bool()> ritualsSwitchedOn);

    bool ritualsSwitchedOn() const { return m_ritualsSwitchedOn(); }
    const NotificationSchedulingContext& context() const { return m_context; }

    // With the switch on: the daily rituals, then the routine notifications of the stored
    // routines; the status is that of the rituals. With it off: `switchOff`, and no status.
    QFuture<SchedulingResult<std::optional<RitualNotificationStatus>>> restoreRituals();
    // The routine notifications of `routines`, or `switchOff` while the switch is off.
    QFuture<SchedulingResult<void>> replanRoutines(const QList<Routine>& routines);
    // The task reminders of `tasks`, under their own switch.
    QFuture<SchedulingResult<TaskNotificationStatus>>
    replanTaskReminders(const QList<IssueTask*>& tasks);
    // After a settings reset: the rituals and routines as the switch now says, then the task
    // reminders.
    void replanAfterSettingsReset(const QList<IssueTask*>& tasks);

    // Withdraws every pending ritual and routine request, snoozed copies included, and forgets
    // the untouched pending records of their coming occurrences, so none of them shows later as
    // unanswered.
    void switchOff();

private:
    NotificationSchedulingContext m_context;
    std::function<bool()> m_ritualsSwitchedOn;
};
