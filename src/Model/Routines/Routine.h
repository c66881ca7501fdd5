// A routine: an activity repeated on a schedule, either one of the ten built-in routines
// (`isSystem`, with the id of its SystemRoutineKind) or one of the user's own (a UUID id).
// A plain value: RoutineStore keeps the list of them.
//
// Its timing is the base start and duration, in force before the first entry of its timing
// history, and that history, which `make`, decoding and `replaceTiming` keep normalised: one
// entry a day, oldest first, every value in range. Hours, minutes and durations out of range
// are brought into range wherever a timing is taken, never refused.
//
// JSON form: one object with the keys "id", "name", "isSystem", "isEnabled", "startHour",
// "startMinute", "durationMinutes", "recurrenceStartDayKey" (only when not empty),
// "timingChanges" (only when not empty), "isSpiritual" (written, never read), "extraDaily",
// "activeWeekdays" (only when present), "weekday", "dayOfMonth", "month", "monthDay",
// "intraDaily" and "notify", in that order.
#pragma once

#include "Model/Routines/ExtraDailyFrequency.h"
#include "Model/Routines/IntraDailyFrequency.h"
#include "Model/Routines/RoutineTiming.h"
#include "Model/Routines/RoutineTimingChange.h"
#include "Model/Tasks/TaskCalendar.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

class ClockTimesOnDay;
class TaskScheduleDay;

namespace Platform {
class JsonDecoder;
class JsonValue;
} // namespace Platform

struct Routine {
    QString id;
    QString name;
    bool isSystem = false;
    bool isEnabled = true;
    qint64 startHour = 9;
    qint64 startMinute = 0;
    qint64 durationMinutes = 15;
    // Empty, or the canonical key of the first day the routine occurs on.
    QString recurrenceStartDayKey;
    QList<RoutineTimingChange> timingChanges;
    ExtraDailyFrequency extraDaily = ExtraDailyFrequency::everyDay;
    // Weekday numbers, 1 = Sunday to 7 = Saturday, ascending and each once; read only with
    // `alternateDays`, where absent means every other day.
    std::optional<QList<qint64>> activeWeekdays;
    qint64 weekday = 2;
    qint64 dayOfMonth = 1;
    qint64 month = 1;
    qint64 monthDay = 1;
    IntraDailyFrequency intraDaily = IntraDailyFrequency::once;
    bool notify = true;

    // The routine of the given fields with its start hour and minute clamped, its start day key
    // canonical (or empty) and its timing history normalised; the duration and every other
    // field as given.
    static Routine make(Routine fields);

    // A user routine with a new id and the given name: enabled, 09:00 for 15 minutes, every
    // day, once a day, notifying.
    static Routine newUserRoutine(const QString& name);

    // The changes whose key reads as a day, in range and keyed canonically, one a day (a later
    // one replaces an earlier one of its day), oldest first.
    static QList<RoutineTimingChange>
    normalizedTimingChanges(const QList<RoutineTimingChange>& changes);

    // "pray" and "bible".
    static const QSet<QString>& spiritualIDs();

    // The timing in force on `day`: that of the latest change on or before it (the first listed
    // of a day wins), else the base fields, in range either way.
    RoutineTiming timing(const TaskScheduleDay& day) const;

    // The first start on the day of `date` in `calendar`, or none when the calendar cannot
    // place it.
    std::optional<QDateTime> firstScheduledAt(const QDateTime& date,
                                              const TaskCalendar& calendar) const;

    // Every start on the day of `date`: the first, then one every step of the repetition, up to
    // twelve hours after the first, as long as it falls on the same day. Whether the routine
    // occurs on that day at all is the caller's rule.
    QList<QDateTime> intradayOccurrenceStarts(const QDateTime& date,
                                              const TaskCalendar& calendar) const;
    // The same on `day`, whose wall-clock times `times` places: for many routines on one day.
    QList<QDateTime> intradayOccurrenceStarts(const TaskCalendar::Day& day,
                                              const ClockTimesOnDay& times) const;

    // Makes `timing` apply from the day of `from` on: the history keeps only the changes of
    // earlier days and gains one for that day, and a start day after it moves back to it. The
    // base fields stay, so earlier days keep their timing.
    void replaceTiming(const RoutineTiming& timing, const QDateTime& from,
                       const TaskCalendar& calendar);

    Platform::JsonValue toJson() const;
    // Reads the form above. Only "id" is required; an absent or null key takes its default.
    // Recorded in `in`, failing the routine: a key of another type (but a start day key or a
    // timing history that does not read falls back to empty), and a frequency that names no
    // case.
    static Routine fromJson(const Platform::JsonDecoder& in);

    bool operator==(const Routine&) const = default;
};
