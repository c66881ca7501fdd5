// The meal routines of a day (lunch, snack, dinner) as the day organisation keeps clear of them:
// each occurrence where the Today timeline draws it, at the time and length an answer moved it
// to.
#pragma once

#include "Tasks/Planning/BusyInterval.h"

#include <QList>

struct Routine;
struct RoutineResponseArchive;

namespace MealRoutineIntervals {

QList<BusyInterval> today(const QDateTime& now, const QList<Routine>& routines,
                          const RoutineResponseArchive& archive);

} // namespace MealRoutineIntervals
