#include "Commands/TaskCommands.h"

#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Model/Tasks/TaskComment.h"
#include "Model/Tasks/TaskFilter.h"
#include "Platform/Store/ModelContext.h"

#include <QSet>

namespace IssueCommands {

Project* project(const TaskFilter& filter, const QList<Project*>& projects)
{
    if (filter.kind() != TaskFilter::Kind::project)
        return nullptr;
    for (Project* candidate : projects) {
        if (candidate->stableID() == filter.projectID())
            return candidate;
    }
    return nullptr;
}

std::unique_ptr<IssueTask> makeTask(const QString& title, TaskPriority priority,
                                    const TaskFilter& filter, const QList<Project*>& projects)
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty())
        return nullptr;
    IssueTask::Fields fields;
    fields.title = trimmed;
    fields.priorityRawValue = rawValue(priority);
    fields.project = project(filter, projects);
    if (fields.project) {
        const auto available = ProjectStructurePolicy::availableRepositories(*fields.project);
        if (available.size() == 1)
            fields.repository = available.first();
    }
    if (filter.kind() == TaskFilter::Kind::tag)
        fields.tagsText = filter.tagName();
    return std::make_unique<IssueTask>(fields);
}

bool canAssignDependency(const IssueTask& task, const IssueTask* blockedBy)
{
    if (!blockedBy)
        return true;
    if (blockedBy == &task)
        return false;
    QSet<const IssueTask*> visited;
    for (const IssueTask* step = blockedBy; step;) {
        if (visited.contains(step))
            return false; // the stored chain already loops
        visited.insert(step);
        const IssueTask* next = step->blockedBy();
        if (next == &task)
            return false; // it would close a cycle
        step = next;
    }
    return true;
}

void setDependency(IssueTask& task, IssueTask* blockedBy, const QDateTime& now)
{
    if (!canAssignDependency(task, blockedBy))
        return;
    task.setBlockedBy(blockedBy);
    task.setUpdatedAt(now);
}

bool isOperationallyBlocked(const IssueTask& task)
{
    const IssueTask* awaited = task.blockedBy();
    return awaited && awaited->status() != TaskStatus::completed;
}

bool setExecutionStatus(IssueTask& task, ExecutionStatus target, const QDateTime& now)
{
    if (task.executionStatus() == target)
        return false;
    if (isOperationallyBlocked(task) && target != ExecutionStatus::blocked &&
        target != ExecutionStatus::done)
        return false;
    task.setExecutionStatus(target);
    task.setUpdatedAt(now);
    return true;
}

void setTaskList(IssueTask& task, TaskStatus target, const QDateTime& now)
{
    const QString completedList = rawValue(TaskStatus::completed);
    const QString doneStatus = rawValue(ExecutionStatus::done);
    const bool wasDone =
        task.statusRawValue() == completedList || task.executionStatusRawValue() == doneStatus;
    if (target == TaskStatus::completed) {
        task.setStatusRawValue(completedList);
        task.setExecutionStatusRawValue(doneStatus);
        if (!task.completedAt())
            task.setCompletedAt(now);
    } else {
        task.setStatusRawValue(rawValue(TaskStatus::inbox));
        if (wasDone)
            task.setExecutionStatusRawValue(rawValue(ExecutionStatus::todo));
        task.setCompletedAt(std::nullopt);
    }
    task.setUpdatedAt(now);
}

bool deleteTask(IssueTask& task, Store::ModelContext& modelContext, const QDateTime& now)
{
    // Every fetch comes first, so a failed one leaves everything as it was.
    const auto tasks = modelContext.tryFetch<IssueTask>();
    const auto segments = modelContext.tryFetch<ActivitySegment>();
    const auto sessions = modelContext.tryFetch<ActiveTaskSession>();
    const auto corrections = modelContext.tryFetch<AttributionCorrection>();
    const auto ruleActions = modelContext.tryFetch<RuleAction>();
    const auto checklistItems = modelContext.tryFetch<TaskChecklistItem>();
    const auto eventLogs = modelContext.tryFetch<IssueEventLog>();
    const auto comments = modelContext.tryFetch<TaskComment>();
    if (!tasks || !segments || !sessions || !corrections || !ruleActions || !checklistItems ||
        !eventLogs || !comments)
        return false;

    for (IssueTask* other : tasks.value()) {
        if (other->blockedBy() == &task) {
            other->setBlockedBy(nullptr);
            other->setUpdatedAt(now);
        }
    }
    for (RuleAction* action : ruleActions.value()) {
        if (action->task() == &task)
            action->setTask(nullptr);
    }
    for (AttributionCorrection* correction : corrections.value()) {
        if (correction->previousTask() == &task)
            correction->setPreviousTask(nullptr);
        if (correction->newTask() == &task)
            correction->setNewTask(nullptr);
    }
    for (ActivitySegment* segment : segments.value()) {
        if (segment->task() == &task) {
            segment->setTask(nullptr);
            segment->setUpdatedAt(now);
        }
    }
    for (ActiveTaskSession* session : sessions.value()) {
        if (session->task() == &task)
            modelContext.remove(session);
    }
    for (TaskChecklistItem* item : checklistItems.value()) {
        if (item->task() == &task)
            modelContext.remove(item);
    }
    for (IssueEventLog* entry : eventLogs.value()) {
        if (entry->task() == &task)
            modelContext.remove(entry);
    }
    for (TaskComment* comment : comments.value()) {
        if (comment->task() == &task)
            modelContext.remove(comment);
    }
    modelContext.remove(&task);
    return true;
}

} // namespace IssueCommands
