/*
 * Keeps the outcomes of routine occurrences in one list, bounded in size and ordered by the time
 * first planned, and finds them by occurrence id. Adding through `register_`, `ensureRecord` or
 * `scheduleDayException` sorts and trims the list, so an index is good only until the next
 * insertion. The other changes leave `originalScheduledAt` alone and so keep the order. What may
 * happen to a record depends on its state, source and correction date: an untouched pending one
 * can be discarded, a snoozed or moved one survives that, and a corrected one cannot be corrected
 * again.
 */
#include "Model/Routines/RoutineResponseArchive.h"

#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonValue.h"

#include <algorithm>
#include <cmath>

using ResponseRecord = RoutineNotificationRecord;
using ResponseRecords = QList<RoutineNotificationRecord>;

namespace {

// Sorting comes first so that the excess at the front is the oldest: three records over the bound
// means the three earliest planned go, whatever their state. The sort is stable, so records
// planned for the same time keep their relative order.
void sortAndTrim(ResponseRecords& records)
{
    std::stable_sort(records.begin(), records.end(),
                     [](const ResponseRecord& a, const ResponseRecord& b) {
                         return a.originalScheduledAt < b.originalScheduledAt;
                     });
    if (records.size() > RoutineResponseArchive::maximumRecords)
        records.remove(0, records.size() - RoutineResponseArchive::maximumRecords);
}

std::optional<qsizetype> indexOfOccurrence(const ResponseRecords& records,
                                           const QString& occurrenceID)
{
    const auto found =
        std::find_if(records.cbegin(), records.cend(), [&](const ResponseRecord& record) {
            return record.occurrenceID == occurrenceID;
        });
    if (found == records.cend())
        return std::nullopt;
    return found - records.cbegin();
}

// The index of the occurrence's record, made pending when missing. None when a new record
// is the earliest of a full archive, which the bound then drops at once.
std::optional<qsizetype> ensureRecordIn(ResponseRecords& records, const QString& occurrenceID,
                                        const QString& routineID, const QString& routineName,
                                        const QDateTime& scheduledAt)
{
    if (const auto existing = indexOfOccurrence(records, occurrenceID))
        return existing;
    records.append({.occurrenceID = occurrenceID,
                    .routineID = routineID,
                    .routineName = routineName,
                    .originalScheduledAt = scheduledAt,
                    .currentScheduledAt = scheduledAt});
    // Sorting may move the record just appended and trimming may drop it, so its index is looked
    // up afresh rather than taken to be the last.
    sortAndTrim(records);
    return indexOfOccurrence(records, occurrenceID);
}

// Pending as a scheduler planned it: never snoozed, moved or given a duration.
bool isUntouchedPending(const ResponseRecord& record)
{
    // An empty source counts as planned, since `ensureRecordIn` creates records without one.
    return record.state == RoutineResponseState::pending &&
           (!record.pendingSource ||
            *record.pendingSource == RoutinePendingSource::scheduledNotification) &&
           record.snoozedAt.isEmpty() && !record.currentDurationMinutes;
}

// The conversion has to come before the date is taken: 23:00 UTC is already 01:00 of the next day
// in a zone two hours ahead, so the result is that day's start, 22:00 UTC.
QDateTime startOfDayIn(const QDateTime& date, const TaskCalendar& calendar)
{
    return date.toTimeZone(calendar.timeZone()).date().startOfDay(calendar.timeZone());
}

// `indexOf` finds the first equal value, so a later copy meets an index other than its own: in [a,
// b, a] the last element finds 0 instead of 2. It needs only equality, no ordering or hash.
template <class Container> bool hasRepeats(const Container& values)
{
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (values.indexOf(values[i]) != i)
            return true;
    }
    return false;
}

// A same-day occurrence outside the placements that keeps the day from being rearranged.
bool blocksDayException(const ResponseRecord& record, const QStringList& placedIDs)
{
    // This test comes first so that an answered or corrected occurrence blocks the day even when
    // it is among the placements.
    if (record.state != RoutineResponseState::pending || record.correctedAt)
        return true;
    // Occurrences being placed now, and earlier moves that the new arrangement replaces, do not
    // block.
    if (placedIDs.contains(record.occurrenceID) ||
        record.pendingSource == RoutinePendingSource::scheduleException)
        return false;
    // What is left is pending and not placed: a snooze or a length of its own blocks the day, a
    // plainly scheduled occurrence does not.
    return record.pendingSource == RoutinePendingSource::snooze || !record.snoozedAt.isEmpty() ||
           record.currentDurationMinutes;
}

} // namespace

// A record whose id is already stored is skipped, so handing in the same plan again does not
// overwrite an answer or a snooze. The ids are gathered before the first append, so the comparison
// is with what the archive held on entry.
void RoutineResponseArchive::register_(const ResponseRecords& newRecords)
{
    QSet<QString> known;
    for (const ResponseRecord& record : std::as_const(records))
        known.insert(record.occurrenceID);
    for (const ResponseRecord& record : newRecords) {
        if (!known.contains(record.occurrenceID))
            records.append(record);
    }
    sortAndTrim(records);
}

std::optional<qsizetype> RoutineResponseArchive::ensureRecord(const QString& occurrenceID,
                                                              const QString& routineID,
                                                              const QString& routineName,
                                                              const QDateTime& scheduledAt)
{
    return ensureRecordIn(records, occurrenceID, routineID, routineName, scheduledAt);
}

std::optional<ResponseRecord> RoutineResponseArchive::record(const QString& occurrenceID) const
{
    const auto index = indexOfOccurrence(records, occurrenceID);
    return index ? std::optional<ResponseRecord>(records[*index]) : std::nullopt;
}

void RoutineResponseArchive::finalizeUnanswered(const QDateTime& before,
                                                const TaskCalendar& calendar)
{
    // Only days that are over get closed: with `before` at 09:30, an occurrence due at 23:50 the
    // day before becomes ignored, while one due at 08:00 the same day stays pending.
    const QDateTime cutoff = startOfDayIn(before, calendar);
    if (!cutoff.isValid())
        return;
    for (ResponseRecord& record : records) {
        // The current time decides, not the original one, so an occurrence snoozed past midnight
        // stays open with the new day.
        if (record.state == RoutineResponseState::pending && record.currentScheduledAt < cutoff) {
            record.state = RoutineResponseState::ignored;
            // Dated at the start of the day rather than at `before`, so the result does not depend
            // on the hour at which this runs.
            record.ignoredAt = cutoff;
            record.completedAt.reset();
        }
    }
}

// Clears planned occurrences of the given routines while keeping whatever was answered, snoozed or
// moved, even if it lies ahead. The comparison is strict: a record due exactly at `after` stays.
void RoutineResponseArchive::discardFuturePending(const QSet<QString>& routineIDs,
                                                  const QDateTime& after)
{
    if (routineIDs.isEmpty())
        return;
    records.removeIf([&](const ResponseRecord& record) {
        return isUntouchedPending(record) && record.currentScheduledAt > after &&
               routineIDs.contains(record.routineID);
    });
}

// Goes by id whatever the time, but again only for untouched records, so an id in the set may
// still be in the archive afterwards.
void RoutineResponseArchive::discardPending(const QSet<QString>& occurrenceIDs)
{
    if (occurrenceIDs.isEmpty())
        return;
    records.removeIf([&](const ResponseRecord& record) {
        return isUntouchedPending(record) && occurrenceIDs.contains(record.occurrenceID);
    });
}

// Distance is taken in seconds to the current time, on either side, with the tolerance included.
// Around 10:00 with a tolerance of 600, a record at 09:55 (300) beats one at 10:08 (480), and one
// at 10:11 (660) is out. On a tie the record earlier in the list wins.
std::optional<QString> RoutineResponseArchive::nearestPendingOccurrenceID(const QString& routineID,
                                                                          const QDateTime& around,
                                                                          double tolerance) const
{
    std::optional<QString> nearest;
    double nearestDistance = 0;
    for (const ResponseRecord& record : records) {
        if (record.routineID != routineID || record.state != RoutineResponseState::pending)
            continue;
        const double distance = std::abs(double(around.msecsTo(record.currentScheduledAt))) / 1000;
        if (distance <= tolerance && (!nearest || distance < nearestDistance)) {
            nearest = record.occurrenceID;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// All or nothing: the changes are made on a copy that replaces `records` only at the end, so each
// early return leaves the archive as it was. The result holds copies of the moved records, in the
// order of the placements.
std::optional<ResponseRecords> RoutineResponseArchive::scheduleDayException(
    const QString& routineID, const QString& routineName,
    const QList<RoutineScheduleExceptionPlacement>& placements, qint64 durationMinutes,
    const TaskCalendar& calendar)
{
    if (placements.isEmpty())
        return std::nullopt;
    QStringList placedIDs;
    QList<QDateTime> newTimes;
    for (const RoutineScheduleExceptionPlacement& placement : placements) {
        placedIDs.append(placement.occurrenceID);
        newTimes.append(placement.newScheduledAt);
    }
    // Two occurrences may not share a new time; `QDateTime` equality compares instants, so the
    // same moment given in two zones is a repeat too.
    if (hasRepeats(placedIDs) || hasRepeats(newTimes))
        return std::nullopt;
    const QDateTime referenceDay = placements.front().originalScheduledAt;
    const auto onReferenceDay = [&](const QDateTime& date) {
        return calendar.isSameDay(date, referenceDay);
    };
    for (const RoutineScheduleExceptionPlacement& placement : placements) {
        if (!onReferenceDay(placement.originalScheduledAt))
            return std::nullopt;
    }
    const auto ofThisDay = [&](const ResponseRecord& record) {
        return record.routineID == routineID && onReferenceDay(record.originalScheduledAt);
    };
    for (const ResponseRecord& record : std::as_const(records)) {
        if (ofThisDay(record) && blocksDayException(record, placedIDs))
            return std::nullopt;
    }

    ResponseRecords working = records;
    // Earlier moves of this day that are not placed again are removed, so the new arrangement
    // replaces the old one: if A and B were moved before and only A is placed now, B's record
    // goes.
    working.removeIf([&](const ResponseRecord& record) {
        return ofThisDay(record) &&
               record.pendingSource == RoutinePendingSource::scheduleException &&
               !placedIDs.contains(record.occurrenceID);
    });
    const qint64 duration = std::max<qint64>(durationMinutes, 1);
    ResponseRecords moved;
    for (const RoutineScheduleExceptionPlacement& placement : placements) {
        // The scan above covers only this routine's records of the day; a placed id may match a
        // record outside it, so its state is checked here as well.
        if (const auto existing = indexOfOccurrence(working, placement.occurrenceID)) {
            const ResponseRecord& record = working[*existing];
            if (record.state != RoutineResponseState::pending || record.correctedAt)
                return std::nullopt;
        }
        const auto index = ensureRecordIn(working, placement.occurrenceID, routineID, routineName,
                                          placement.originalScheduledAt);
        // A full archive drops a new record earlier than all it holds: nothing to move then.
        if (!index)
            return std::nullopt;
        // The reference is taken after `ensureRecordIn`, which may reorder the list, and is not
        // used beyond this round. The original time stays, so the order holds and `summary` still
        // counts the occurrence where it was first planned.
        ResponseRecord& record = working[*index];
        record.state = RoutineResponseState::pending;
        record.currentScheduledAt = placement.newScheduledAt;
        record.currentDurationMinutes = duration;
        record.pendingSource = RoutinePendingSource::scheduleException;
        moved.append(record);
    }
    records = working;
    return moved;
}

// The checks run in a fixed order, so an occurrence corrected earlier the same day reports
// `alreadyCorrected`, not `dailyLimitReached`. Nothing is written until all of them pass.
RoutineCorrectionResult RoutineResponseArchive::correct(const QString& occurrenceID,
                                                        const RoutineCorrectionTarget& target,
                                                        const QDateTime& at,
                                                        const TaskCalendar& calendar)
{
    const auto index = indexOfOccurrence(records, occurrenceID);
    if (!index)
        return RoutineCorrectionResult::occurrenceNotFound;
    if (records[*index].correctedAt)
        return RoutineCorrectionResult::alreadyCorrected;
    // The limit spans all routines in the archive and goes by calendar day: a correction at 23:50
    // does not stop another at 00:10.
    const bool correctedToday =
        std::any_of(records.cbegin(), records.cend(), [&](const ResponseRecord& r) {
            return r.correctedAt && calendar.isSameDay(*r.correctedAt, at);
        });
    if (correctedToday)
        return RoutineCorrectionResult::dailyLimitReached;
    ResponseRecord& record = records[*index];
    // Each branch sets one date and clears the other, so no date of the former outcome is left for
    // `summary` to count.
    if (target.kind == RoutineCorrectionTarget::Kind::done) {
        record.state = RoutineResponseState::done;
        record.completedAt = target.doneAt;
        record.ignoredAt.reset();
    } else {
        record.state = RoutineResponseState::ignored;
        record.completedAt.reset();
        record.ignoredAt = at;
    }
    // This stamp is what makes both limits above hold on later calls.
    record.correctedAt = at;
    return RoutineCorrectionResult::corrected;
}

RoutineResponseSummary RoutineResponseArchive::summary(const QDateTime& from,
                                                       const QDateTime& to) const
{
    RoutineResponseSummary summary;
    for (const ResponseRecord& record : records) {
        // `from` is included and `to` is not, so adjoining periods count an occurrence on their
        // border once.
        if (record.originalScheduledAt < from || !(record.originalScheduledAt < to))
            continue;
        if (record.state == RoutineResponseState::done)
            ++summary.doneCount;
        else if (record.state == RoutineResponseState::ignored)
            ++summary.ignoredCount;
        summary.snoozeCount += record.snoozedAt.size();
        // Lateness runs from the original time, so a snooze does not reduce it. Done 90 seconds
        // late adds 90; done early adds 0 instead of offsetting other delays.
        if (record.completedAt) {
            const double late = double(record.originalScheduledAt.msecsTo(*record.completedAt));
            summary.stolenTimeSeconds += std::max(0.0, late / 1000);
        }
    }
    return summary;
}

Platform::JsonValue RoutineResponseArchive::toJson(Platform::JsonDateForm form) const
{
    Platform::JsonValue::Array array;
    for (const ResponseRecord& record : records)
        array.push_back(record.toJson(form));
    return Platform::JsonValue::Object{{"records", std::move(array)}};
}

RoutineResponseArchive RoutineResponseArchive::fromJson(const Platform::JsonDecoder& in,
                                                        Platform::JsonDateForm form)
{
    RoutineResponseArchive archive;
    const Platform::JsonDecoder list = in.member(u"records");
    // Records keep the order they were stored in; sorting and trimming wait until a record is next
    // added.
    for (qsizetype i = 0; i < list.count(); ++i)
        archive.records.append(ResponseRecord::fromJson(list.element(i), form));
    return archive;
}
