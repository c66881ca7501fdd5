/*
 * Derives a task's length in seconds, falling back from the planned duration to the original
 * estimate, then to the checklist's sum, and in `workingSeconds` to a default.
 */
#include "App/MainWindow/TaskDurations.h"

#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"

#include <algorithm>

namespace TaskDurations {

qint64 effectiveEstimateSeconds(const IssueTask& task)
{
    if (task.originalEstimateSeconds() > 0)
        return task.originalEstimateSeconds();
    qint64 sum = 0;
    // Negative item estimates count as 0: items of 600, -300 and 900 seconds give 1500.
    for (const TaskChecklistItem* item : task.checklistItems())
        sum += std::max<qint64>(item->originalEstimateSeconds(), 0);
    return sum;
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
