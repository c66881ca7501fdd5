#include "Tasks/Planning/TaskDurations.h"

#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskDurationOptions.h"

#include <algorithm>

namespace TaskDurations {

qint64 effectiveEstimateSeconds(const IssueTask& task)
{
    return TaskDurationOptions::effectiveEstimateSeconds(task);
}

qint64 estimateSeconds(const IssueTask& task)
{
    if (task.plannedDurationSeconds() > 0)
        return task.plannedDurationSeconds();
    return std::max<qint64>(effectiveEstimateSeconds(task), 0);
}

qint64 workingSeconds(const IssueTask& task)
{
    const qint64 estimate = estimateSeconds(task);
    return estimate > 0 ? estimate : defaultWorkingSeconds;
}

} // namespace TaskDurations
