// The tasks planned within a run of days, as the planner's days read them: those whose start
// falls within, and those without a start whose day is one of them, in the order the window
// lists its tasks. The file answers through the schedule's indexes, so the days' tasks are read
// without the rest of the store's.
#pragma once

#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Store/FetchDescriptor.h"

class IssueTask;

namespace PlannedTaskQuery {

// From the start of `first` to the end of `last`.
bool isPlannedWithin(const IssueTask& task, const TaskCalendar::Day& first,
                     const TaskCalendar::Day& last);
Store::FetchDescriptor<IssueTask> descriptor(const TaskCalendar::Day& first,
                                             const TaskCalendar::Day& last);

} // namespace PlannedTaskQuery
