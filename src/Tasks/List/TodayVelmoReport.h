// The texts of the Today page's day report: how much of the day's work is done, and the next
// enabled routine still to start today. It reads the tasks and routines it is given and
// changes nothing.
#pragma once

#include "Model/Routines/Routine.h"

#include <QDateTime>
#include <QList>
#include <functional>
#include <optional>

class IssueTask;
class TaskCalendar;
class TaskScheduleDay;

namespace TodayVelmoReport {

// Whether a routine occurs on a day: the routine calendar's rule, handed in by the host.
using RoutineOccurrence = std::function<bool(const Routine&, const TaskScheduleDay&)>;

// The tasks whose derived execution status is done.
int completedCount(const QList<IssueTask*>& tasks);
QString daySummary(int completedCount, int total);
// The enabled routine occurring today whose start is the earliest not before `now`'s minute;
// the first stored on a tie.
std::optional<Routine> nextRoutine(const QList<Routine>& routines, const QDateTime& now,
                                   const TaskCalendar& calendar, const RoutineOccurrence& occurs);
// "PRÓXIMO RITUAL", with " · 07:30" and the routine's start today when there is one.
QString nextRoutineTitle(const std::optional<Routine>& routine, const QDateTime& now,
                         const TaskCalendar& calendar);

} // namespace TodayVelmoReport
