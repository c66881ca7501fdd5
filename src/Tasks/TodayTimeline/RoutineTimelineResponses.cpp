/*
 * Turns a routine card's answer into a change of one record in the response archive. `record`
 * loads the archive under the storage lock, has `apply` change it, and saves only when that
 * succeeded; `apply` alone writes nothing to the defaults.
 */
#include "Tasks/TodayTimeline/RoutineTimelineResponses.h"

#include "Model/Routines/RoutinePendingSource.h"
#include "Model/Routines/RoutineResponseStore.h"

namespace RoutineTimelineResponses {

bool apply(RoutineResponseArchive& archive, const RoutineTimelineAction& action,
           const TimelineMarker& item, const QDateTime& actionAt)
{
    if (!item.routineID || !item.occurrenceID)
        return false;
    // Works on a copy, since ensureRecord can alter the records and still give no index; the
    // caller's archive is replaced only once the answer is in.
    RoutineResponseArchive changed = archive;
    const std::optional<qsizetype> index =
        changed.ensureRecord(*item.occurrenceID, *item.routineID, item.label, item.originalDate);
    if (!index)
        return false;
    RoutineNotificationRecord& record = changed.records[*index];
    if (action.kind == RoutineTimelineAction::Kind::complete) {
        record.state = RoutineResponseState::done;
        record.completedAt = actionAt;
        record.ignoredAt.reset();
    } else {
        record.state = RoutineResponseState::pending;
        record.completedAt.reset();
        record.ignoredAt.reset();
        record.snoozedAt.append(actionAt);
        // Counts from the card's start, not from actionAt: a 12:00 card snoozed for 600 seconds at
        // 12:20 is rescheduled to 12:10.
        record.currentScheduledAt = item.date.addMSecs(qint64(action.snoozeSeconds * 1000));
        record.pendingSource = RoutinePendingSource::snooze;
    }
    archive = std::move(changed);
    return true;
}

std::optional<RoutineResponseArchive> record(Platform::UserDefaults& defaults,
                                             const RoutineTimelineAction& action,
                                             const TimelineMarker& item, const QDateTime& actionAt)
{
    {
        // Held across load, change and save, so that no other holder's write falls between them
        // and is lost.
        const std::lock_guard lock(RoutineResponseStore::storageLock());
        RoutineResponseArchive archive = RoutineResponseStore::archiveUnlocked(defaults);
        if (!apply(archive, action, item, actionAt))
            return std::nullopt;
        RoutineResponseStore::saveUnlocked(archive, defaults);
    }
    return RoutineResponseStore::archive(defaults);
}

} // namespace RoutineTimelineResponses
