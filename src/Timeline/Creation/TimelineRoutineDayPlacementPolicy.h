// Where each of a routine's occurrences on a block's day goes when the routine is placed on the
// block for that day only: the first to the block's start, the later ones after it with their
// spacing of the day. An occurrence whose new time would leave the block's day stays where it
// was, so that a change for one day never writes into the next.
#pragma once

#include "Model/Routines/Routine.h"
#include "Model/Routines/RoutineScheduleExceptionPlacement.h"
#include "Timeline/TimelineInterval.h"

class TaskCalendar;

namespace TimelineRoutineDayPlacementPolicy {

QList<RoutineScheduleExceptionPlacement>
placements(const Routine& routine, const TimelineInterval& interval, const TaskCalendar& calendar);

} // namespace TimelineRoutineDayPlacementPolicy
