/*
 * Both overloads check the fixed durations first and the other side of the task and item pair
 * second, and write only after both checks pass.
 */
#include "Commands/TaskEstimateCommands.h"

#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Model/Tasks/TaskDurationOptions.h"

#include <algorithm>

namespace IssueCommands {

bool setEstimate(qint64 seconds, IssueTask& task, const QDateTime& now)
{
    if (!TaskDurationOptions::options().contains(seconds))
        return false;
    const auto items = task.checklistItems();
    const bool itemsEstimated = std::any_of(items.begin(), items.end(), [](auto* item) {
        return item->originalEstimateSeconds() >= 1;
    });
    // With one item at 1800 seconds, the task refuses any nonzero estimate but still accepts 0.
    if (seconds != 0 && itemsEstimated)
        return false;
    task.setOriginalEstimateSeconds(seconds);
    task.setUpdatedAt(now);
    return true;
}

bool setEstimate(qint64 seconds, TaskChecklistItem& item, const QDateTime& now)
{
    if (!TaskDurationOptions::options().contains(seconds))
        return false;
    IssueTask* task = item.task();
    // An item without a task has nothing to conflict with and skips this check.
    if (seconds != 0 && task && task->originalEstimateSeconds() >= 1)
        return false;
    item.setOriginalEstimateSeconds(seconds);
    item.setUpdatedAt(now);
    if (task)
        task->setUpdatedAt(now);
    return true;
}

} // namespace IssueCommands
