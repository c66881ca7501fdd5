// What the creation popover of a block drawn on the today timeline offers: the open tasks it
// can place there, each with a short label of where it comes from, and the enabled routines
// with their timing on the block's day.
#pragma once

#include "Timeline/Creation/TimelineCreationInputs.h"

#include <QList>

class IssueTask;
class TaskCalendar;
struct Routine;

namespace TimelineCreationChoices {

// "Jira" or "Asana" for a link to either, else the link's host in lower case; without a link's
// host, "Projeto " and the project's name, or "Orv-Velmo".
QString origin(const IssueTask& task);

// The tasks in the given order, less the completed ones and those mirroring a calendar event.
QList<TimelineOpenTaskDescriptor> openTasks(const QList<IssueTask*>& tasks);

// The enabled routines in the given order, timed for the day of `reference`.
QList<TimelineRoutineDescriptor> routines(const QList<Routine>& routines,
                                          const QDateTime& reference, const TaskCalendar& calendar);

} // namespace TimelineCreationChoices
