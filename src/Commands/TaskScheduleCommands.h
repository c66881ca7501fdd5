// Writing a task's plan: the day key or the timed start, with the planned duration that goes
// with it. Nothing here saves.
#pragma once

#include "Model/Tasks/TaskSchedule.h"

#include <QDateTime>
#include <optional>

class IssueTask;

namespace IssueCommands {

// A date-only schedule keeps only the day key and plans nothing; a timed one keeps only the
// start and plans the given seconds (never below 0), or, with none given, keeps the planned
// duration of a task that was already timed and plans nothing otherwise; no schedule clears
// both and plans nothing. Always stamps updatedAt.
void setSchedule(const TaskSchedule& schedule, std::optional<qint64> plannedDurationSeconds,
                 IssueTask& task, const QDateTime& now);

} // namespace IssueCommands
