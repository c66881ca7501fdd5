/*
 * Settles a task's length in layers: planned duration, then its own estimate or its checklist's,
 * then the default. The single-task functions build on one another, while the bulk one gives the
 * middle layer for many tasks without reading each checklist separately.
 */
#include "Tasks/Planning/TaskDurations.h"

#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Model/Tasks/TaskDurationOptions.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/Store/SavedListSums.h"

#include <algorithm>

namespace TaskDurations {

qint64 effectiveEstimateSeconds(const IssueTask& task)
{
    return TaskDurationOptions::effectiveEstimateSeconds(task);
}

QHash<const IssueTask*, qint64> effectiveEstimates(const QList<IssueTask*>& tasks)
{
    QHash<const IssueTask*, qint64> estimates;
    // Those with an estimate of their own read no checklist for it.
    QHash<Store::ModelContext*, QList<IssueTask*>> byContext;
    for (IssueTask* task : tasks) {
        // A task outside any context has no store to query, so it takes the single-task path along
        // with those that have their own estimate.
        if (task->originalEstimateSeconds() <= 0 && task->modelContext())
            byContext[task->modelContext()].append(task);
        else
            estimates.insert(task, effectiveEstimateSeconds(*task));
    }
    // Row IDs are looked up within one store context, hence one round of queries per context and
    // not one for the whole list.
    for (auto it = byContext.cbegin(); it != byContext.cend(); ++it) {
        QList<qint64> rowIds;
        for (const IssueTask* task : it.value())
            rowIds.append(task->rowId());
        const auto sums =
            Store::savedListSums(*it.key(), TaskChecklistItem::entity(), QStringLiteral("task"),
                                 QStringLiteral("originalEstimateSeconds"), rowIds);
        // Without sums the checklists are loaded for the whole group first, so the per-task calls
        // below need not fetch them one by one.
        if (!sums)
            it.key()->readLists(it.value(), QStringLiteral("checklistItems"));
        for (const IssueTask* task : it.value())
            estimates.insert(task,
                             sums ? sums->value(task->rowId()) : effectiveEstimateSeconds(*task));
    }
    return estimates;
}

qint64 estimateSeconds(const IssueTask& task)
{
    // The planned duration wins even when it is shorter: 900 s planned against an estimate of 3600
    // s gives 900.
    if (task.plannedDurationSeconds() > 0)
        return task.plannedDurationSeconds();
    return std::max<qint64>(effectiveEstimateSeconds(task), 0);
}

qint64 workingSeconds(const IssueTask& task)
{
    // Zero from estimateSeconds means the length is unknown, and only here does it become 1800 s;
    // callers of estimateSeconds have to cope with the zero themselves.
    const qint64 estimate = estimateSeconds(task);
    return estimate > 0 ? estimate : defaultWorkingSeconds;
}

} // namespace TaskDurations
