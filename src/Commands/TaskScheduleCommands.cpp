/*
 * Writes the plan fields together for each kind of schedule, so no day key, start or duration of
 * the previous kind is left behind.
 */
#include "Commands/TaskScheduleCommands.h"

#include "Model/Tasks/IssueTask.h"

#include <algorithm>

namespace IssueCommands {

void setSchedule(const TaskSchedule& schedule, std::optional<qint64> plannedDurationSeconds,
                 IssueTask& task, const QDateTime& now)
{
    // Must be read before the switch, which overwrites the fields behind it.
    const bool wasTimed = task.taskSchedule().kind() == TaskSchedule::Kind::timed;
    switch (schedule.kind()) {
    case TaskSchedule::Kind::dateOnly:
        task.setScheduledDayKey(schedule.day()->rawValue());
        task.setScheduledAt(std::nullopt);
        task.setPlannedDurationSeconds(0);
        break;
    case TaskSchedule::Kind::timed:
        task.setScheduledDayKey(QString());
        task.setScheduledAt(schedule.start());
        // A timed task planned for 1800 seconds and moved without a duration keeps 1800; a given
        // -60 is stored as 0.
        if (plannedDurationSeconds)
            task.setPlannedDurationSeconds(std::max<qint64>(*plannedDurationSeconds, 0));
        else if (!wasTimed)
            task.setPlannedDurationSeconds(0);
        break;
    case TaskSchedule::Kind::none:
        task.setScheduledDayKey(QString());
        task.setScheduledAt(std::nullopt);
        task.setPlannedDurationSeconds(0);
        break;
    }
    task.setUpdatedAt(now);
}

} // namespace IssueCommands
