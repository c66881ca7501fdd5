/*
 * Decides whether a routine falls on a day and builds that day's markers. The configured starts
 * come first, each matched to its archive record through an id computed from the start; then come
 * the occurrences that were moved here from elsewhere. The id is the only link between a start and
 * its record, so a change to its format would cut routines off from their stored responses. The
 * markers of all routines are sorted together at the end.
 */
#include "Timeline/RoutineSchedule.h"

#include "Model/Common/ClockTimeOnDay.h"
#include "Model/Routines/RoutinePendingSource.h"
#include "Model/Routines/RoutineTiming.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskScheduleDay.h"

#include <QSet>
#include <algorithm>

namespace {

// `start` is where the marker is shown and `originalDate` the configured start; they differ once
// the occurrence has been moved.
TimelineMarker occurrenceMarker(const Routine& routine, const QString& occurrence,
                                const QDateTime& start, qint64 minutes,
                                const QDateTime& originalDate,
                                const std::optional<RoutineResponseState>& state)
{
    TimelineMarker marker;
    marker.id = QStringLiteral("routine:") + occurrence;
    marker.date = start;
    // A length of zero or less counts as one minute, so the end is later than the start.
    marker.endDate = start.addSecs(std::max<qint64>(minutes, 1) * 60);
    marker.tone = Routine::spiritualIDs().contains(routine.id)
                      ? TimelineMarkerTone::spiritualRoutine
                      : TimelineMarkerTone::routine;
    marker.label = routine.name;
    marker.routineID = routine.id;
    marker.occurrenceID = occurrence;
    marker.originalDate = originalDate;
    marker.routineState = state;
    marker.hasDeclaredDuration = true;
    marker.participationStatus = CalendarParticipationStatus::accepted;
    return marker;
}

// Wider than a change of time: a past snooze or a changed length alone is enough, even if the
// occurrence still stands at its configured time.
bool wasRescheduled(const RoutineNotificationRecord& record)
{
    return record.pendingSource == RoutinePendingSource::snooze ||
           record.pendingSource == RoutinePendingSource::scheduleException ||
           !record.snoozedAt.isEmpty() || record.currentDurationMinutes.has_value();
}

QString occurrencePrefix(const Routine& routine)
{
    QString id = routine.id;
    id.replace(QLatin1Char('.'), QLatin1Char('-'));
    return QStringLiteral("ovvelmo.routine.configured.") + id + QLatin1Char('.');
}

// Milliseconds are dropped: 5999 gives 5, and before 1970 -1500 gives -1, not -2. Rounding
// differently would change ids.
qint64 configuredSeconds(const QDateTime& configuredStart)
{
    return configuredStart.toMSecsSinceEpoch() / 1000; // toward zero
}

} // namespace

namespace RoutineSchedule {

bool occurs(const Routine& routine, const QDateTime& date, const TaskCalendar& calendar)
{
    // The day is taken in the calendar's zone, so one instant may belong to different days under
    // different calendars.
    const TaskScheduleDay day(date, calendar.timeZone());
    // The first day itself counts; if the key yields no day, there is no lower bound.
    if (const auto first = TaskScheduleDay::fromRaw(routine.recurrenceStartDayKey);
        first && day < *first)
        return false;
    const QDate local(int(day.year()), int(day.month()), int(day.day()));
    // Qt counts Monday as 1 to Sunday as 7; this gives Sunday 1 (7 % 7 + 1), Monday 2 and Saturday
    // 7, the numbering the routine's weekdays are compared in.
    const qint64 weekdayNumber = local.dayOfWeek() % 7 + 1;
    switch (routine.extraDaily) {
    case ExtraDailyFrequency::everyDay:
        return true;
    case ExtraDailyFrequency::alternateDays:
        // A weekday set, when present, replaces the strict alternation below.
        if (routine.activeWeekdays)
            return routine.activeWeekdays->contains(weekdayNumber);
        // Days are numbered from 1 January of year 1 as day 1, and the even ones occur. The count
        // runs on across months and years, so the 31st and the following 1st never both occur. It
        // does not start from the routine's first day, which only cuts off earlier dates.
        return (local.toJulianDay() - QDate(1, 1, 1).toJulianDay() + 1) % 2 == 0;
    case ExtraDailyFrequency::weekday:
        return weekdayNumber == routine.weekday;
    case ExtraDailyFrequency::dayOfMonth:
        // A routine set to day 31 has no occurrence in shorter months; it is not moved to their
        // last day.
        return local.day() == routine.dayOfMonth;
    case ExtraDailyFrequency::dayOfYear:
        return local.month() == routine.month && local.day() == routine.monthDay;
    }
    return false;
}

QString occurrenceID(const Routine& routine, const QDateTime& configuredStart)
{
    return occurrencePrefix(routine) + QString::number(configuredSeconds(configuredStart));
}

// Stores pointers into `archive.records`, so changing that list can leave them dangling, not only
// destroying the archive.
ResponseIndex::ResponseIndex(const RoutineResponseArchive& archive)
{
    m_first.reserve(archive.records.size());
    for (const RoutineNotificationRecord& record : archive.records) {
        // The first record of an occurrence wins here, while the moved lists below keep
        // duplicates; `timelineItems` removes those itself.
        if (!m_first.contains(record.occurrenceID))
            m_first.insert(record.occurrenceID, &record);
        if (wasRescheduled(record))
            m_moved[record.routineID].append(&record);
    }
}

const RoutineNotificationRecord* ResponseIndex::record(const QString& occurrenceID) const
{
    // An unknown id gives a null pointer, which callers must test.
    return m_first.value(occurrenceID);
}

QList<const RoutineNotificationRecord*> ResponseIndex::moved(const QString& routineID) const
{
    return m_moved.value(routineID);
}

QList<TimelineMarker> timelineItems(const QDateTime& day, const QList<Routine>& routines,
                                    const TaskCalendar& calendar,
                                    const RoutineResponseArchive& responseArchive)
{
    // The temporary index lives until the call returns, and the markers hold no pointers into it.
    return timelineItems(day, routines, calendar, ResponseIndex(responseArchive));
}

QList<TimelineMarker> timelineItems(const QDateTime& day, const QList<Routine>& routines,
                                    const TaskCalendar& calendar, const ResponseIndex& responses)
{
    const TaskCalendar::Day today = calendar.dayContaining(day);
    const TaskScheduleDay& dayKey = today.day;
    // The zone's changes around the day are read once for every routine's times.
    const ClockTimesOnDay times(day.toTimeZone(calendar.timeZone()).date(), calendar.timeZone());
    QList<TimelineMarker> result;
    for (const Routine& routine : routines) {
        if (!routine.isEnabled)
            continue;
        const RoutineTiming timing = routine.timing(dayKey);
        const QList<const RoutineNotificationRecord*> moved = responses.moved(routine.id);
        QList<TimelineMarker> markers;
        QSet<QString> configured;
        // A day on which the routine does not occur still goes on to the moved records, since an
        // occurrence may have been postponed to it.
        if (occurs(routine, day, calendar)) {
            // Built once per routine; with the seconds added it must equal what `occurrenceID`
            // returns.
            const QString prefix = occurrencePrefix(routine);
            for (const QDateTime& start : routine.intradayOccurrenceStarts(today, times)) {
                const QString occurrence = prefix + QString::number(configuredSeconds(start));
                // Filled before the day test below, so an occurrence whose first record moved it
                // to another day cannot come back through a duplicate record in the second loop.
                if (!moved.isEmpty())
                    configured.insert(occurrence);
                const RoutineNotificationRecord* record = responses.record(occurrence);
                const QDateTime current = record ? record->currentScheduledAt : start;
                // An occurrence moved to another day is left out here and appears when that day is
                // asked for.
                if (!today.contains(current))
                    continue;
                const qint64 minutes = record && record->currentDurationMinutes
                                           ? *record->currentDurationMinutes
                                           : timing.durationMinutes;
                markers.append(
                    occurrenceMarker(routine, occurrence, current, minutes, start,
                                     record ? std::optional(record->state) : std::nullopt));
            }
        }
        // Without a moved record, the configured starts are one marker each.
        if (moved.isEmpty()) {
            result.append(markers);
            continue;
        }
        // Adds occurrences whose configured start is not on this day: one from Monday snoozed to
        // Tuesday shows up on Tuesday, under the id of its Monday start.
        for (const RoutineNotificationRecord* record : moved) {
            if (!today.contains(record->currentScheduledAt) ||
                configured.contains(record->occurrenceID))
                continue;
            // Without a length of its own, the record takes the routine's length on its original
            // day, as the timing depends on the day.
            const qint64 minutes =
                record->currentDurationMinutes
                    ? *record->currentDurationMinutes
                    : routine
                          .timing(TaskScheduleDay(record->originalScheduledAt, calendar.timeZone()))
                          .durationMinutes;
            markers.append(occurrenceMarker(routine, record->occurrenceID,
                                            record->currentScheduledAt, minutes,
                                            record->originalScheduledAt, record->state));
        }
        // The moved list may name an occurrence more than once; the first marker is kept.
        QSet<QString> seen;
        for (const TimelineMarker& marker : markers) {
            if (!seen.contains(*marker.occurrenceID)) {
                seen.insert(*marker.occurrenceID);
                result.append(marker);
            }
        }
    }
    // Equal times are ordered by id, so different occurrences at the same time do not depend on
    // the order of `routines`.
    std::stable_sort(result.begin(), result.end(), [](const auto& a, const auto& b) {
        if (a.date != b.date)
            return a.date < b.date;
        return a.id < b.id;
    });
    return result;
}

} // namespace RoutineSchedule
