#include "Tasks/Planning/TaskDurations.h"

#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskDurationOptions.h"
#include "Platform/Store/ModelContext.h"

#include <QHash>
#include <algorithm>

namespace TaskDurations {

qint64 effectiveEstimateSeconds(const IssueTask& task)
{
    return TaskDurationOptions::effectiveEstimateSeconds(task);
}

void readChecklists(const QList<IssueTask*>& tasks)
{
    // Those with an estimate of their own read no checklist for it.
    QHash<Store::ModelContext*, QList<IssueTask*>> byContext;
    for (IssueTask* task : tasks)
        if (task->originalEstimateSeconds() <= 0 && task->modelContext())
            byContext[task->modelContext()].append(task);
    for (auto it = byContext.cbegin(); it != byContext.cend(); ++it)
        it.key()->readLists(it.value(), QStringLiteral("checklistItems"));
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
