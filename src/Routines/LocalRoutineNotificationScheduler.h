// Keeps the centre's routine notifications in step with the routines and their response
// archive. A synchronisation closes the unanswered occurrences of earlier days, plans the
// notifying occurrences of the next seven days (today included, at most 40), withdraws every
// routine request pending, adds the plan and records each occurrence it adds as pending.
// Answered occurrences are not notified again; snoozed or moved ones keep their new time.
// The days a routine occurs on and its occurrence ids are the timeline's (RoutineSchedule).
//
// No state of its own; main thread only. The archive's lock is never held across a wait.
#pragma once

#include "Model/Routines/Routine.h"
#include "Model/Routines/RoutineResponseArchive.h"
#include "Routines/NotificationScheduling.h"
#include "Routines/RoutineNotificationPlan.h"

#include <QList>

namespace LocalRoutineNotificationScheduler {

inline const QString identifierPrefix = QStringLiteral("ovvelmo.routine.configured.");
inline const QString body =
    QStringLiteral("Halo. Este é o horário que você reservou para esta rotina.");
constexpr int horizonDays = 7;
constexpr int maximumCount = 40;

// The pure planner: reads nothing but its arguments.
QList<RoutineNotificationPlan> plannedNotifications(const QList<Routine>& routines,
                                                    const QDateTime& now, int horizonDays,
                                                    int maximumCount, bool enabled,
                                                    const TaskCalendar& calendar,
                                                    const RoutineResponseArchive& responseArchive);

Platform::NotificationRequest request(const RoutineNotificationPlan& plan,
                                      Platform::NotificationSound sound, const QDateTime& now);

// Changes nothing when notifications are not allowed. Fails as cancelled when the guard is
// interrupted, or with the centre's refusal of an add; what was done before stays.
QFuture<SchedulingResult<void>> synchronizeIfAllowed(const NotificationSchedulingContext& context,
                                                     const QList<Routine>& routines,
                                                     const QDateTime& now);

// Withdraws every routine request (their snoozed copies too) and forgets the untouched
// pending records of their occurrences.
void disable(const NotificationSchedulingContext& context);

} // namespace LocalRoutineNotificationScheduler
