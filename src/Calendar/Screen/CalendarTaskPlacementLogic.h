// Where a task sits on the calendar. A completed task sits at its completion, whatever its
// schedule; an open one at its start when timed, at noon of its day when date-only, nowhere
// when unscheduled. The timed date leaves date-only tasks out. The due date plays no part.
#pragma once

#include <QDateTime>
#include <optional>

class IssueTask;
class TaskCalendar;

namespace CalendarTaskPlacementLogic {

std::optional<QDateTime> displayDate(const IssueTask& task, const TaskCalendar& calendar);
std::optional<QDateTime> timedDate(const IssueTask& task);

} // namespace CalendarTaskPlacementLogic
