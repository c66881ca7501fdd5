/*
 * Plans one-shot notifications for the routine occurrences of the coming days and replaces the
 * pending ones in the centre with that plan. A synchronisation waits for the permission, collects
 * the pending requests and plans against a finalised copy of the response archive. It then
 * discards records that are no longer planned, swaps the requests and registers the new records.
 * The planner and the request builder work from their arguments alone, while the centre and the
 * archive in the defaults are the state shared between runs. Disabling uses the same pending list
 * but plans nothing.
 */
#include "Routines/LocalRoutineNotificationScheduler.h"

#include "Model/Routines/RoutineResponseStore.h"
#include "Routines/CategorizedNotificationContent.h"
#include "Routines/NotificationActionContract.h"
#include "Routines/NotificationPreferences.h"
#include "Routines/VelmoNotificationCategory.h"
#include "Timeline/RoutineSchedule.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace LocalRoutineNotificationScheduler {

namespace {

// Both ids are kept because the centre removes by request identifier while the archive discards by
// occurrence id.
struct PendingRequest {
    QString identifier;
    QString occurrenceID;
};

// A past snooze or a changed duration is enough, even if the current time equals the original one.
// Such records are also planned straight from the archive, because the days within the horizon may
// not produce them.
bool wasMoved(const RoutineNotificationRecord& record)
{
    return record.pendingSource == RoutinePendingSource::snooze ||
           record.pendingSource == RoutinePendingSource::scheduleException ||
           !record.snoozedAt.isEmpty() || record.currentDurationMinutes.has_value();
}

// The first record of each occurrence id, so that planning stays linear in the archive.
QHash<QString, const RoutineNotificationRecord*> firstRecords(const RoutineResponseArchive& archive)
{
    // The values point into `archive.records`, so the archive must outlive the index and stay
    // unchanged while it is in use.
    QHash<QString, const RoutineNotificationRecord*> index;
    index.reserve(archive.records.size());
    for (const RoutineNotificationRecord& record : archive.records)
        if (!index.contains(record.occurrenceID))
            index.insert(record.occurrenceID, &record);
    return index;
}

QList<PendingRequest> pendingRequests(const Platform::UserNotificationCenter& center)
{
    QList<PendingRequest> pending;
    for (const Platform::NotificationRequest& request : center.pendingRequests()) {
        // The centre is shared with other kinds of notification, so requests without the routine
        // prefix are left alone.
        if (!request.identifier.startsWith(identifierPrefix))
            continue;
        // A request without a textual occurrence id falls back on its own identifier. For requests
        // planned here the two are equal, so the fallback gives the same id.
        const QVariant occurrence =
            request.content.userInfo.value(NotificationActionContract::routineOccurrenceIDKey);
        pending.append({request.identifier, occurrence.typeId() == QMetaType::QString
                                                ? occurrence.toString()
                                                : request.identifier});
    }
    return pending;
}

QStringList identifiersOf(const QList<PendingRequest>& pending)
{
    QStringList identifiers;
    for (const PendingRequest& request : pending)
        identifiers.append(request.identifier);
    return identifiers;
}

QSet<QString> occurrenceIDsOf(const QList<PendingRequest>& pending)
{
    QSet<QString> ids;
    for (const PendingRequest& request : pending)
        ids.insert(request.occurrenceID);
    return ids;
}

// The two times differ for a postponed occurrence: one due at 09:00 and moved to 09:15 keeps 09:00
// as its original time and gets 09:15 as its current one.
RoutineNotificationRecord pendingRecord(const RoutineNotificationPlan& plan)
{
    RoutineNotificationRecord record;
    record.occurrenceID = plan.occurrenceID;
    record.routineID = plan.routineID;
    record.routineName = plan.routineName;
    record.originalScheduledAt = plan.originalScheduledAt;
    record.currentScheduledAt = plan.fireDate;
    record.pendingSource = RoutinePendingSource::scheduledNotification;
    return record;
}

// Withdraws `pending` and adds the plan in one change of the centre, then gives each its
// pending record unless the occurrence was answered or moved meanwhile, when it goes again.
SchedulingResult<void> replacePlans(const NotificationSchedulingContext& context,
                                    const NotificationScheduling::ResetGuard& guard,
                                    const QStringList& pending,
                                    const QList<RoutineNotificationPlan>& plans,
                                    Platform::NotificationSound sound, const QDateTime& now)
{
    // The requests are built in full first, so the centre is changed in one call. If that call
    // fails, the function returns before any record is written.
    QList<Platform::NotificationRequest> requests;
    requests.reserve(plans.size());
    for (const RoutineNotificationPlan& plan : plans)
        requests.append(request(plan, sound, now));
    if (auto replaced = NotificationScheduling::replaceGuarded(context, guard, pending, requests);
        !replaced.ok())
        return replaced;
    QStringList superseded;
    RoutineResponseStore::update(*context.defaults, [&](RoutineResponseArchive& archive) {
        for (const RoutineNotificationPlan& plan : plans) {
            const auto record = archive.record(plan.occurrenceID);
            // The plan was made from an earlier copy of the archive, so the stored record is
            // looked at again. If the plan says 09:00 and the record now says 09:15, or has been
            // answered, the 09:00 request is collected for removal and the record is left as it
            // is.
            if (record && (record->state != RoutineResponseState::pending ||
                           record->currentScheduledAt != plan.fireDate))
                superseded.append(plan.identifier);
            else
                archive.register_({pendingRecord(plan)});
        }
    });
    if (!superseded.isEmpty())
        context.center->removePendingRequests(superseded);
    return {};
}

SchedulingResult<void> synchronize(const NotificationSchedulingContext& context,
                                   const NotificationScheduling::ResetGuard& guard,
                                   const QList<Routine>& routines, const QDateTime& now,
                                   RitualNotificationAuthorizationStatus status)
{
    if (guard.isInterrupted())
        return Platform::failure(NotificationSchedulingError::cancelled());
    // Without permission this counts as success and leaves both the requests and the records as
    // they were.
    if (!isAllowed(status))
        return {};
    const QList<PendingRequest> pending = pendingRequests(*context.center);
    if (guard.isInterrupted())
        return Platform::failure(NotificationSchedulingError::cancelled());
    // Only this local copy is finalised for planning; the stored archive gets the same treatment
    // with the same `now` inside the update below.
    RoutineResponseArchive finalized = RoutineResponseStore::archive(*context.defaults);
    finalized.finalizeUnanswered(now, context.calendar);
    const NotificationStyle style = NotificationPreferences::ritualStyle(*context.defaults);
    // Under the style "off" the plan is empty, so each pending request found above is withdrawn
    // and its occurrence becomes stale.
    const QList<RoutineNotificationPlan> plans =
        plannedNotifications(routines, now, horizonDays, maximumCount,
                             style != NotificationStyle::off, context.calendar, finalized);
    // What is pending but no longer planned: with A and B pending and B and C planned, only A is
    // stale. B keeps its record, along with any time it was moved to.
    QSet<QString> stale = occurrenceIDsOf(pending);
    for (const RoutineNotificationPlan& plan : plans)
        stale.remove(plan.occurrenceID);
    RoutineResponseStore::update(*context.defaults, [&](RoutineResponseArchive& archive) {
        archive.finalizeUnanswered(now, context.calendar);
        archive.discardPending(stale);
    });
    return replacePlans(context, guard, identifiersOf(pending), plans,
                        NotificationScheduling::sound(style), now);
}

} // namespace

// Two passes feed one list: the occurrences that the routines give day by day, then the moved
// records of the archive, which replace a plan for the same occurrence. Sorting comes before the
// cut, so the maximum keeps the soonest notifications.
QList<RoutineNotificationPlan> plannedNotifications(const QList<Routine>& routines,
                                                    const QDateTime& now, int horizonDays,
                                                    int maximumCount, bool enabled,
                                                    const TaskCalendar& calendar,
                                                    const RoutineResponseArchive& responseArchive)
{
    if (!enabled || horizonDays < 1 || maximumCount < 1)
        return {};
    const TaskScheduleDay day = calendar.day(now);
    const QDate today(int(day.year()), int(day.month()), int(day.day()));
    // An exclusive limit for the moved records: with a horizon of 2 on a Monday it is the start of
    // Wednesday. The day-by-day pass is bounded by its count of days instead.
    const QDateTime horizonEnd = today.addDays(horizonDays).startOfDay(calendar.timeZone());
    QList<const Routine*> candidates;
    QHash<QString, const Routine*> byID;
    for (const Routine& routine : routines) {
        if (!routine.isEnabled || !routine.notify)
            continue;
        candidates.append(&routine);
        // If two routines share an id, the first one serves for the lookup by record, while both
        // remain candidates for the daily pass.
        if (!byID.contains(routine.id))
            byID.insert(routine.id, &routine);
    }
    const auto records = firstRecords(responseArchive);
    QList<RoutineNotificationPlan> plans;
    QHash<QString, qsizetype> planIndex;
    // Holds one plan per occurrence. A later plan overwrites the earlier one in place, and the
    // stored positions stay valid because the list only grows until it is sorted, after the last
    // call.
    const auto keep = [&](RoutineNotificationPlan plan) {
        if (const auto found = planIndex.constFind(plan.occurrenceID); found != planIndex.cend()) {
            plans[*found] = std::move(plan);
            return;
        }
        planIndex.insert(plan.occurrenceID, plans.size());
        plans.append(std::move(plan));
    };
    for (int offset = 0; offset < horizonDays; ++offset) {
        const QDateTime date = today.addDays(offset).startOfDay(calendar.timeZone());
        if (!date.isValid())
            continue;
        for (const Routine* routine : candidates) {
            if (!RoutineSchedule::occurs(*routine, date, calendar))
                continue;
            for (const QDateTime& start : routine->intradayOccurrenceStarts(date, calendar)) {
                const QString id = RoutineSchedule::occurrenceID(*routine, start);
                QDateTime fireDate = start;
                // An occurrence that was already answered is not planned again. A pending one
                // takes the time from its record, while `start` remains its original time.
                if (const RoutineNotificationRecord* record = records.value(id)) {
                    if (record->state != RoutineResponseState::pending)
                        continue;
                    fireDate = record->currentScheduledAt;
                }
                // The fire date is compared, not the start: at 09:05 an occurrence of 09:00 that
                // was postponed to 09:15 is still planned, and one left at 09:00 is not.
                if (fireDate > now)
                    keep({id, id, routine->id, routine->name, start, fireDate});
            }
        }
    }
    for (const RoutineNotificationRecord& record : responseArchive.records) {
        const Routine* routine = byID.value(record.routineID);
        // Reaches occurrences outside the daily pass, such as one from yesterday postponed to
        // later today. The lookup holds only routines that are enabled and notify, so records of
        // others are passed over.
        if (!routine || record.state != RoutineResponseState::pending || !wasMoved(record) ||
            record.currentScheduledAt <= now || record.currentScheduledAt >= horizonEnd)
            continue;
        // The name comes from the routine and not from the record, so a renamed routine shows its
        // present name.
        keep({record.occurrenceID, record.occurrenceID, record.routineID, routine->name,
              record.originalScheduledAt, record.currentScheduledAt});
    }
    // Equal fire dates are ordered by identifier, so the same input leads to the same choice when
    // the list is cut.
    std::stable_sort(plans.begin(), plans.end(), [](const auto& a, const auto& b) {
        if (a.fireDate != b.fireDate)
            return a.fireDate < b.fireDate;
        return a.identifier < b.identifier;
    });
    if (plans.size() > maximumCount)
        plans.resize(maximumCount);
    return plans;
}

Platform::NotificationRequest request(const RoutineNotificationPlan& plan,
                                      Platform::NotificationSound sound, const QDateTime& now)
{
    Platform::NotificationContent content =
        categorizedContent(VelmoNotificationCategory::routine, plan.routineName, body, sound);
    // The user info carries the original time while the trigger uses the fire date, so a postponed
    // notification still refers to the occurrence it came from.
    content.userInfo.insert({
        {NotificationActionContract::routineIDKey, plan.routineID},
        {NotificationActionContract::routineNameKey, plan.routineName},
        {NotificationActionContract::routineOccurrenceIDKey, plan.occurrenceID},
        {NotificationActionContract::scheduledAtKey,
         double(plan.originalScheduledAt.toMSecsSinceEpoch()) / 1000.0},
    });
    return {plan.identifier, content, NotificationScheduling::oneShotTrigger(plan.fireDate, now)};
}

QFuture<SchedulingResult<void>> synchronizeIfAllowed(const NotificationSchedulingContext& context,
                                                     const QList<Routine>& routines,
                                                     const QDateTime& now)
{
    // The guard is taken before the wait, and `routines` and `now` are copied into the
    // continuation. Planning thus starts from the caller's time, not from when the permission
    // arrives.
    const NotificationScheduling::ResetGuard guard(context);
    return NotificationScheduling::authorizationStatus(context).then(
        [context, guard, routines, now](RitualNotificationAuthorizationStatus status) {
            return synchronize(context, guard, routines, now, status);
        });
}

void disable(const NotificationSchedulingContext& context)
{
    if (!context.center || !context.defaults)
        return;
    // Read before the removal, because the occurrence ids to discard come from the very requests
    // being withdrawn.
    const QList<PendingRequest> pending = pendingRequests(*context.center);
    context.center->removePendingRequests(identifiersOf(pending));
    RoutineResponseStore::update(*context.defaults, [&](RoutineResponseArchive& archive) {
        archive.discardPending(occurrenceIDsOf(pending));
    });
}

} // namespace LocalRoutineNotificationScheduler
