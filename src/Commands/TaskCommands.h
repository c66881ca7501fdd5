// The task operations of the write layer: making a task from a sidebar destination,
// dependencies, execution and list status, and deleting a task with every reference to it.
// Refusals are silent; nothing here saves.
#pragma once

#include "Model/Tasks/ExecutionStatus.h"
#include "Model/Tasks/TaskPriority.h"
#include "Model/Tasks/TaskStatus.h"

#include <QDateTime>
#include <QList>
#include <memory>

class IssueTask;
class Project;
class TaskFilter;
namespace Store {
class ModelContext;
}

namespace IssueCommands {

// The project a destination stands for: a project destination's id against stableID.
Project* project(const TaskFilter& filter, const QList<Project*>& projects);

// A new, uninserted task in the inbox; none when the trimmed title is empty.
std::unique_ptr<IssueTask> makeTask(const QString& title, TaskPriority priority,
                                    const TaskFilter& filter, const QList<Project*>& projects);

bool canAssignDependency(const IssueTask& task, const IssueTask* blockedBy);
void setDependency(IssueTask& task, IssueTask* blockedBy, const QDateTime& now);
// Waits for a task whose list status is not the completed list.
bool isOperationallyBlocked(const IssueTask& task);

bool setExecutionStatus(IssueTask& task, ExecutionStatus target, const QDateTime& now);
// Stores only "Concluidos" or "Inbox"; the list rules decide where a task shows.
void setTaskList(IssueTask& task, TaskStatus target, const QDateTime& now);

// Clears every reference to the task, deletes what belongs to it, then the task.
bool deleteTask(IssueTask& task, Store::ModelContext& modelContext, const QDateTime& now);

} // namespace IssueCommands
