/*
 * Makes tasks from a filter's destination, guards the chain of blockedBy links against loops,
 * writes a task's list and execution status, and detaches a task before removing it. setDependency
 * asks canAssignDependency and setExecutionStatus asks isOperationallyBlocked before writing
 * anything, so a refusal leaves the task and its updatedAt as they were. setTaskList writes both
 * status fields directly and does not ask about a blocker. The caller passes in the time, so every
 * record touched by one operation carries the same stamp.
 */
#include "Commands/TaskCommands.h"

#include "Commands/RecordsPointingAt.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskFilter.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContext.h"

#include <QSet>

namespace IssueCommands {

// Null both for a filter of another kind and for an id that is not in the list; makeTask then
// leaves the task without a project and a repository.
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
        // A repository is preset only when there is no choice to make: with none or with two
        // available, the field stays unset.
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
    // Follows the links from the proposed blocker. If A waits for B and B for C, asking whether C
    // may wait for A visits A, then B, whose blocker is C itself, and answers false. The set is
    // what ends the walk on a stored loop that does not include the task, such as X and Y waiting
    // for each other.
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
    // Only the direct blocker counts; what that task itself waits for is not looked at.
    const IssueTask* awaited = task.blockedBy();
    return awaited && awaited->isOpen();
}

bool setExecutionStatus(IssueTask& task, ExecutionStatus target, const QDateTime& now)
{
    // False here means nothing to change, while below it means refused; the caller cannot tell the
    // two apart.
    if (task.executionStatus() == target)
        return false;
    // A waiting task can still be marked blocked or done; every other status has to wait until the
    // blocker is no longer open.
    if (isOperationallyBlocked(task) && target != ExecutionStatus::blocked &&
        target != ExecutionStatus::done)
        return false;
    task.setExecutionStatus(target);
    task.setUpdatedAt(now);
    return true;
}

void setTaskList(IssueTask& task, TaskStatus target, const QDateTime& now)
{
    const QString doneStatus = rawValue(ExecutionStatus::done);
    const bool wasDone = task.isCompleted() || task.executionStatusRawValue() == doneStatus;
    if (target == TaskStatus::completed) {
        task.setStatusRawValue(rawValue(TaskStatus::completed));
        task.setExecutionStatusRawValue(doneStatus);
        // Completing a task again keeps its first completion time.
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
    // Only the records that point at the task are read, and all of them before anything
    // changes, so a failed read leaves everything as it was. The store's own delete rules
    // clear the rule actions and delete the checklist, history and comments with the task.
    const auto dependents =
        recordsPointingAt<IssueTask>(modelContext, QStringLiteral("blockedBy"), &task);
    const auto segments =
        recordsPointingAt<ActivitySegment>(modelContext, QStringLiteral("task"), &task);
    const auto sessions =
        recordsPointingAt<ActiveTaskSession>(modelContext, QStringLiteral("task"), &task);
    const auto correctedFrom = recordsPointingAt<AttributionCorrection>(
        modelContext, QStringLiteral("previousTask"), &task);
    const auto correctedTo =
        recordsPointingAt<AttributionCorrection>(modelContext, QStringLiteral("newTask"), &task);
    if (!dependents || !segments || !sessions || !correctedFrom || !correctedTo)
        return false;

    // Dependents are freed, not passed on: if C waits for B and B for A, deleting B leaves C
    // waiting for nothing.
    for (IssueTask* dependent : dependents.value()) {
        dependent->setBlockedBy(nullptr);
        dependent->setUpdatedAt(now);
    }
    // Corrections declare no inverse: clearing them here also marks them changed for the
    // next save, which the file's own reference rule would not.
    for (AttributionCorrection* correction : correctedFrom.value())
        correction->setPreviousTask(nullptr);
    // A correction naming the task on both sides is in both lists, and each loop clears its own
    // side.
    for (AttributionCorrection* correction : correctedTo.value())
        correction->setNewTask(nullptr);
    // Segments outlive the task, so the recorded time stays without a task. Sessions are removed
    // without going through stopManualTimer, so the time of a running timer is booked nowhere.
    for (ActivitySegment* segment : segments.value()) {
        segment->setTask(nullptr);
        segment->setUpdatedAt(now);
    }
    for (ActiveTaskSession* session : sessions.value())
        modelContext.remove(session);
    modelContext.remove(&task);
    return true;
}

} // namespace IssueCommands
