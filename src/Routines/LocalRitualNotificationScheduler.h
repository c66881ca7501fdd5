// The four daily rituals: one repeating request per enabled moment at the user's time, in the
// routine category, so that "Feito" and "Adiar" and the routine history treat a ritual like a
// routine. Each run withdraws every ritual request (the test's too), forgets the untouched
// future ritual records and records the coming eight days of each moment as pending again.
// The style "off" plans nothing. No state of its own; main thread only.
#pragma once

#include "Routines/NotificationScheduling.h"
#include "Routines/PlannedRitual.h"
#include "Routines/RitualNotificationStatus.h"
#include "Routines/RitualPreference.h"

#include <QHash>
#include <QList>

namespace LocalRitualNotificationScheduler {

inline const QString testIdentifier = QStringLiteral("ovvelmo.ritual.test");
inline const QString testRoutineName = QStringLiteral("Teste de rotina");

// The four moments' identifiers in order, then the test's.
QStringList ritualIdentifiers();

// The enabled moments in order, at their times brought into range; a moment missing from the
// table at its default time.
QList<PlannedRitual>
plannedRituals(const QHash<RitualNotificationMoment, RitualPreference>& preferences);

QFuture<RitualNotificationAuthorizationStatus>
notificationAuthorizationStatus(const NotificationSchedulingContext& context);
// The pending daily requests of the four moments (the test's not counted).
int pendingRitualRequestCount(const NotificationSchedulingContext& context);

// Schedules without asking; under a permission that is not allowed, returns it and changes
// nothing.
QFuture<SchedulingResult<RitualNotificationStatus>>
scheduleDailyRitualsIfAllowed(const NotificationSchedulingContext& context);
// Asks first; a refusal fails as denied.
QFuture<SchedulingResult<RitualNotificationStatus>>
requestAuthorizationAndSchedule(const NotificationSchedulingContext& context);
// The test notification five seconds later, recorded as a pending occurrence; asks for the
// permission only while it was never asked, and fails as denied when not allowed.
QFuture<SchedulingResult<void>> sendTestRitual(const NotificationSchedulingContext& context);

} // namespace LocalRitualNotificationScheduler
