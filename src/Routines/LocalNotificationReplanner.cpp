/*
 * Runs the ritual, routine and task schedulers from one place, on one shared context. Restoring
 * goes rituals first, then the stored routines, chained as futures so that a failure in the first
 * step ends the chain. With the switch off, both the ritual and the routine path lead to the same
 * withdrawal, which clears requests from the centre and then records from the response archive.
 * Task reminders never consult that switch.
 */
#include "Routines/LocalNotificationReplanner.h"

#include "Model/Routines/RoutineResponseStore.h"
#include "Model/Routines/RoutineStore.h"
#include "Routines/LocalRitualNotificationScheduler.h"
#include "Routines/LocalRoutineNotificationScheduler.h"
#include "Routines/LocalTaskNotificationScheduler.h"

#include <QSet>

namespace {

// Matches more than the list of ritual identifiers does: a request whose identifier extends one,
// such as the test's with a suffix, is caught as well.
const QString ritualPrefix = QStringLiteral("ovvelmo.ritual.");

} // namespace

LocalNotificationReplanner::LocalNotificationReplanner(NotificationSchedulingContext context,
                                                       std::function<bool()> ritualsSwitchedOn)
    : m_context(std::move(context)), m_ritualsSwitchedOn(std::move(ritualsSwitchedOn))
{
}

QFuture<SchedulingResult<std::optional<RitualNotificationStatus>>>
LocalNotificationReplanner::restoreRituals()
{
    using Outcome = SchedulingResult<std::optional<RitualNotificationStatus>>;
    if (!ritualsSwitchedOn() || !m_context.defaults) {
        switchOff();
        return QtFuture::makeReadyFuture<Outcome>(std::optional<RitualNotificationStatus>());
    }
    // Copied because the continuation may run after this call has returned, so it must not lean on
    // the replanner's members.
    const NotificationSchedulingContext context = m_context;
    return LocalRitualNotificationScheduler::scheduleDailyRitualsIfAllowed(context)
        .then([context](SchedulingResult<RitualNotificationStatus> rituals) {
            if (!rituals.ok() || !context.defaults)
                return QtFuture::makeReadyFuture<Outcome>(Platform::failure(
                    rituals.ok() ? NotificationSchedulingError::cancelled() : rituals.error()));
            const RitualNotificationStatus status = rituals.value();
            // The stored routines and the clock are read only now, so the plan starts from the
            // moment the rituals were done rather than from the start of the call.
            return LocalRoutineNotificationScheduler::synchronizeIfAllowed(
                       context, RoutineStore::all(*context.defaults), context.clock.get().now())
                .then([status](SchedulingResult<void> routines) -> Outcome {
                    if (!routines.ok())
                        return Platform::failure(routines.error());
                    return std::optional(status);
                });
        })
        .unwrap();
}

QFuture<SchedulingResult<void>>
LocalNotificationReplanner::replanRoutines(const QList<Routine>& routines)
{
    if (!ritualsSwitchedOn()) {
        switchOff();
        return QtFuture::makeReadyFuture(SchedulingResult<void>());
    }
    return LocalRoutineNotificationScheduler::synchronizeIfAllowed(m_context, routines,
                                                                   m_context.clock.get().now());
}

QFuture<SchedulingResult<TaskNotificationStatus>>
LocalNotificationReplanner::replanTaskReminders(const QList<IssueTask*>& tasks)
{
    return LocalTaskNotificationScheduler::synchronizeIfAllowed(m_context, tasks,
                                                                m_context.clock.get().now());
}

void LocalNotificationReplanner::replanAfterSettingsReset(const QList<IssueTask*>& tasks)
{
    (void)restoreRituals();
    (void)replanTaskReminders(tasks);
}

void LocalNotificationReplanner::switchOff()
{
    if (!m_context.center || !m_context.defaults)
        return;
    m_context.center->removePendingRequests(
        NotificationScheduling::pendingIdentifiers(*m_context.center, ritualPrefix));
    LocalRoutineNotificationScheduler::disable(m_context);
    // Ritual records carry the moment's identifier as their routine id, so these identifiers
    // select them. The test's is included here, while the ritual scheduler's own cleanup passes
    // the moments alone.
    QSet<QString> moments;
    for (const QString& identifier : LocalRitualNotificationScheduler::ritualIdentifiers())
        moments.insert(identifier);
    const QDateTime now = m_context.clock.get().now();
    RoutineResponseStore::update(*m_context.defaults, [&](RoutineResponseArchive& archive) {
        archive.discardFuturePending(moments, now);
    });
}
