// What the task inspector asks of its host: the writes it never makes itself, to the task's
// checklist items, its dependency and its execution status. The host outlives the inspector's
// model and runs each change through the window's write gate, so that during a local-data
// deletion nothing changes and the user is told why; it answers a status change at once,
// since the inspector words a refusal.
#pragma once

#include "Model/Tasks/ExecutionStatus.h"

#include <QString>

class IssueTask;
class TaskChecklistItem;

class TaskDetailHost {
public:
    virtual ~TaskDetailHost() = default;

    virtual void addChecklistItem(const QString& title, IssueTask* task) = 0;
    virtual void toggleChecklistItem(TaskChecklistItem* item) = 0;
    virtual void deleteChecklistItem(TaskChecklistItem* item) = 0;
    // A null `blockedBy` clears the dependency.
    virtual void setDependency(IssueTask* task, IssueTask* blockedBy) = 0;
    // Whether the task now has `status`.
    virtual bool applyTaskExecutionStatus(IssueTask* task, ExecutionStatus status) = 0;
};
