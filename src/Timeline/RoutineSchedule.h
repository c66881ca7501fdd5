// On which days a routine occurs, and the markers of its occurrences on one day, at the times
// and lengths the response archive has moved them to. Occurrence ids are
// "ovvelmo.routine.configured.", the routine id with "." as "-", "." and the configured start
// in whole seconds since 1970.
#pragma once

#include "Model/Routines/Routine.h"
#include "Model/Routines/RoutineResponseArchive.h"
#include "Timeline/TimelineMarker.h"

#include <QList>

class TaskCalendar;

namespace RoutineSchedule {
bool occurs(const Routine& routine, const QDateTime& date, const TaskCalendar& calendar);
QString occurrenceID(const Routine& routine, const QDateTime& configuredStart);
QList<TimelineMarker> timelineItems(const QDateTime& day, const QList<Routine>& routines,
                                    const TaskCalendar& calendar,
                                    const RoutineResponseArchive& responseArchive);
} // namespace RoutineSchedule
