/*
 * Pairs the routine's configured starts on the block's day with new starts counted from the
 * block's start, and returns those that stay within the day, under the ids `RoutineSchedule` gives
 * them.
 */
#include "Timeline/Creation/TimelineRoutineDayPlacementPolicy.h"

#include "Model/Routines/IntraDailyFrequency.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Timeline/RoutineSchedule.h"

namespace TimelineRoutineDayPlacementPolicy {

QList<RoutineScheduleExceptionPlacement>
placements(const Routine& routine, const TimelineInterval& interval, const TaskCalendar& calendar)
{
    if (interval.start.msecsTo(interval.end) <= 0)
        return {};
    const QList<QDateTime> starts = routine.intradayOccurrenceStarts(interval.start, calendar);
    QList<int> offsets{0};
    // A step of 240 minutes gives offsets 0, 240, 480 and 720; without a step only the first
    // occurrence is placed. The step must be positive for the loop to end.
    if (const std::optional<int> step = stepMinutes(routine.intraDaily))
        for (int offset = *step; offset <= 720; offset += *step)
            offsets.append(offset);
    const TaskCalendar::Day day = calendar.dayContaining(interval.start);
    QList<RoutineScheduleExceptionPlacement> result;
    for (qsizetype i = 0; i < std::min(starts.size(), offsets.size()); ++i) {
        const QDateTime moved = interval.start.addSecs(qint64(offsets[i]) * 60);
        // The day's end is exclusive, so a move to exactly midnight is dropped.
        if (!moved.isValid() || moved.toMSecsSinceEpoch() >= day.endMs)
            continue;
        result.append({RoutineSchedule::occurrenceID(routine, starts[i]), starts[i], moved});
    }
    return result;
}

} // namespace TimelineRoutineDayPlacementPolicy
