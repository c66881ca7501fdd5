// How long a task is expected to take, wherever a planner needs it.
#pragma once

#include <QHash>
#include <QList>
#include <QtGlobal>

class IssueTask;

namespace TaskDurations {

// What a planner takes for a task that tells nothing about its length.
inline constexpr qint64 defaultWorkingSeconds = 1800;

// The task's own estimate when positive, else the sum of its checklist items' estimates.
qint64 effectiveEstimateSeconds(const IssueTask& task);
// The effective estimates of `tasks`, for a pass over many: the sums of their checklists come
// from one query, without making the items where no checklist item is left unsaved, else the
// checklists are read in one query.
QHash<const IssueTask*, qint64> effectiveEstimates(const QList<IssueTask*>& tasks);
// The planned duration when positive, else the effective estimate; never below 0.
qint64 estimateSeconds(const IssueTask& task);
// The estimate when positive, else the default.
qint64 workingSeconds(const IssueTask& task);

} // namespace TaskDurations
