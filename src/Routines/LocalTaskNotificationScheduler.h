// The task reminders: one at a task's planned start and one at its deadline, while they are
// ahead and the task is not done. A synchronisation recomputes the whole plan from the given
// tasks before its first wait, withdraws the task requests pending and adds the plan again.
//
// A reminder the user snoozed ("Adiar") is a copy whose identifier still begins with
// "ovvelmo.task."; a synchronisation keeps it until it fires, unless its task is gone, done
// or changed (edited after the snooze), so that the next task save does not lose it.
//
// No state of its own; main thread only.
#pragma once

#include "Routines/NotificationScheduling.h"
#include "Routines/TaskNotificationPlan.h"
#include "Routines/TaskNotificationStatus.h"

#include <QList>

class IssueTask;

namespace LocalTaskNotificationScheduler {

inline const QString identifierPrefix = QStringLiteral("ovvelmo.task.");
inline const QString testIdentifier = QStringLiteral("ovvelmo.task.test");

// The switch is on and the style is not "off".
bool remindersEnabled(const Platform::UserDefaults& defaults);

// The pure planner, ordered by fire date and then identifier; no upper limit.
QList<TaskNotificationPlan> plannedNotifications(const QList<IssueTask*>& tasks,
                                                 const QDateTime& now, bool enabled);

Platform::NotificationRequest request(const TaskNotificationPlan& plan,
                                      Platform::NotificationSound sound, const QDateTime& now);

// Without asking for the permission; when it is not allowed, reports and changes nothing.
QFuture<SchedulingResult<TaskNotificationStatus>>
synchronizeIfAllowed(const NotificationSchedulingContext& context, const QList<IssueTask*>& tasks,
                     const QDateTime& now);
// Asks first; a refusal fails as denied.
QFuture<SchedulingResult<TaskNotificationStatus>>
requestAuthorizationAndSynchronize(const NotificationSchedulingContext& context,
                                   const QList<IssueTask*>& tasks, const QDateTime& now);
// Reports without changing anything.
QFuture<TaskNotificationStatus> status(const NotificationSchedulingContext& context,
                                       const QList<IssueTask*>& tasks, const QDateTime& now);
// The test reminder five seconds later; asks only while the permission was never asked.
QFuture<SchedulingResult<void>> sendTestTaskReminder(const NotificationSchedulingContext& context);

} // namespace LocalTaskNotificationScheduler
