/*
 * Reads the meals off the Today timeline's own markers instead of the routines, so answers already
 * reflected in a marker's times carry over to the busy intervals.
 */
#include "Tasks/Planning/MealRoutineIntervals.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Routines/Routine.h"
#include "Model/Routines/RoutineResponseArchive.h"
#include "Model/Routines/SystemRoutineKind.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Timeline/RoutineSchedule.h"

namespace MealRoutineIntervals {

namespace {

bool isMeal(const QString& routineID)
{
    // An identifier that is no system routine gives an empty optional, which equals none of the
    // three kinds.
    const std::optional<SystemRoutineKind> kind = fromRaw<SystemRoutineKind>(routineID);
    return kind == SystemRoutineKind::lunch || kind == SystemRoutineKind::snack ||
           kind == SystemRoutineKind::dinner;
}

} // namespace

QList<BusyInterval> today(const QDateTime& now, const QList<Routine>& routines,
                          const RoutineResponseArchive& archive)
{
    QList<BusyInterval> meals;
    for (const TimelineMarker& marker :
         RoutineSchedule::timelineItems(now, routines, TaskCalendar::current(), archive)) {
        // Markers without a routine are passed over, as are those whose end is not after their
        // start, so each interval returned has a positive length.
        if (marker.routineID && isMeal(*marker.routineID) && marker.endDate > marker.date)
            meals.append({marker.date, marker.endDate});
    }
    return meals;
}

} // namespace MealRoutineIntervals
