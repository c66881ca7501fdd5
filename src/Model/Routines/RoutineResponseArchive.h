// Every recorded routine occurrence outcome, as one plain value: each operation changes this
// copy, and RoutineResponseStore reads and writes it. The records stay sorted by
// `originalScheduledAt` (a stable sort: equal times keep their order) and bounded at 5000,
// the earliest dropped first, wherever this value adds records.
//
// JSON form: {"records":[...]}, each record in its own form.
#pragma once

#include "Model/Routines/RoutineCorrectionResult.h"
#include "Model/Routines/RoutineCorrectionTarget.h"
#include "Model/Routines/RoutineNotificationRecord.h"
#include "Model/Routines/RoutineResponseSummary.h"
#include "Model/Routines/RoutineScheduleExceptionPlacement.h"

#include <QList>
#include <QSet>
#include <optional>

class TaskCalendar;

struct RoutineResponseArchive {
    static constexpr qsizetype maximumRecords = 5000;

    QList<RoutineNotificationRecord> records;

    // Adds the given records whose occurrence id the archive does not hold yet, in their order
    // (two new ones with the same id are both added).
    // `register` is a C++ keyword, hence the trailing underscore.
    void register_(const QList<RoutineNotificationRecord>& newRecords);

    // The index of the occurrence's record, appended as pending at `scheduledAt` (both times)
    // when missing. None when that new record is the earliest of a full archive and the bound
    // drops it at once.
    std::optional<qsizetype> ensureRecord(const QString& occurrenceID, const QString& routineID,
                                          const QString& routineName, const QDateTime& scheduledAt);

    // The first record with that occurrence id.
    std::optional<RoutineNotificationRecord> record(const QString& occurrenceID) const;

    // Every pending occurrence due before the start of the day of `before` becomes ignored at
    // that start of day; occurrences of that day stay pending whatever their time.
    void finalizeUnanswered(const QDateTime& before, const TaskCalendar& calendar);

    // Forgets the untouched pending occurrences (planned for a notification, never snoozed,
    // moved or given a duration) of those routines that are due after `after`.
    void discardFuturePending(const QSet<QString>& routineIDs, const QDateTime& after);
    // Forgets the untouched pending occurrences with those ids.
    void discardPending(const QSet<QString>& occurrenceIDs);

    // The pending occurrence of the routine due closest to `around`, at most `tolerance`
    // seconds away; on a tie the first in the archive.
    std::optional<QString> nearestPendingOccurrenceID(const QString& routineID,
                                                      const QDateTime& around,
                                                      double tolerance) const;

    // Moves the given occurrences of one routine on one day (the day of the first placement's
    // planned time) to their new times, with the given duration (at least one minute), for
    // that day only, and drops the routine's earlier moves of that day that are no longer
    // placed. Applies completely and returns the moved records in placement order, or changes
    // nothing and returns none: for no placements, a repeated occurrence id or new time, a
    // placement of another day, an answered or corrected occurrence of that day, or one not
    // placed that was snoozed or given a duration without being a move of its own.
    std::optional<QList<RoutineNotificationRecord>>
    scheduleDayException(const QString& routineID, const QString& routineName,
                         const QList<RoutineScheduleExceptionPlacement>& placements,
                         qint64 durationMinutes, const TaskCalendar& calendar);

    // The one correction a day: sets the occurrence's outcome and marks it corrected at `at`,
    // unless it is not found, was corrected before, or any occurrence was corrected on the day
    // of `at`; then nothing changes.
    RoutineCorrectionResult correct(const QString& occurrenceID,
                                    const RoutineCorrectionTarget& target, const QDateTime& at,
                                    const TaskCalendar& calendar);

    // Over the occurrences first planned from `from` (included) to `to` (excluded).
    RoutineResponseSummary summary(const QDateTime& from, const QDateTime& to) const;

    Platform::JsonValue
    toJson(Platform::JsonDateForm form = Platform::JsonDateForm::ReferenceSeconds) const;
    // Strict: "records" is required, and one record that does not read is recorded in `in`.
    static RoutineResponseArchive
    fromJson(const Platform::JsonDecoder& in,
             Platform::JsonDateForm form = Platform::JsonDateForm::ReferenceSeconds);

    bool operator==(const RoutineResponseArchive&) const = default;
};
