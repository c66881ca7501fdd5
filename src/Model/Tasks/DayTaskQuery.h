// The tasks of one day as the Today page and the toolbar's timer read them: those planned on it
// (by their start, or by their day when they have no start) and those finished on it, in the
// order the window lists its tasks. The file answers the day's part, so a day's tasks are read
// without the rest of the store's.
#pragma once

#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Store/FetchDescriptor.h"

class IssueTask;

namespace DayTaskQuery {

bool isOfDay(const IssueTask& task, const TaskCalendar::Day& day);
Store::FetchDescriptor<IssueTask> descriptor(const TaskCalendar::Day& day);

} // namespace DayTaskQuery
