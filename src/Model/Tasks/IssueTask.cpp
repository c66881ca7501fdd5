/*
 * Implements the task record: its store description, its construction from plain fields and the
 * typed view over its raw strings. Status is spread over three stored values, the list status, the
 * execution status and the completion time, which setExecutionStatus changes together. Reading the
 * execution status also consults the blocking task, so the answer can differ from the stored text.
 */
#include "Model/Tasks/IssueTask.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Model/Tasks/TaskComment.h"
#include "Model/Tasks/TaskSchedule.h"
#include "Platform/Store/EntityBuilder.h"

QString IssueTask::defaultPriorityRawValue()
{
    return rawValue(TaskPriority::medium);
}

QString IssueTask::defaultStatusRawValue()
{
    return rawValue(TaskStatus::inbox);
}

QString IssueTask::defaultExecutionStatusRawValue()
{
    return rawValue(ExecutionStatus::todo);
}

const Store::EntityDescription& IssueTask::entity()
{
    // Each relationship names its inverse, and both sides must agree. Deleting a task takes its
    // checklist items, event logs and comments with it (cascade), while dependents and rule
    // actions survive and merely lose their link (nullify).
    static const Store::EntityDescription e =
        Store::EntityBuilder<IssueTask>("IssueTask")
            .field("stableID", &Fields::stableID, true)
            .field("title", &Fields::title)
            .field("detail", &Fields::detail)
            .field("priorityRawValue", &Fields::priorityRawValue)
            .field("statusRawValue", &Fields::statusRawValue)
            .field("executionStatusRawValue", &Fields::executionStatusRawValue)
            .field("boardOrder", &Fields::boardOrder)
            .field("dueAt", &Fields::dueAt)
            .field("scheduledDayKey", &Fields::scheduledDayKey)
            .field("scheduledAt", &Fields::scheduledAt)
            .field("plannedDurationSeconds", &Fields::plannedDurationSeconds)
            .field("originalEstimateSeconds", &Fields::originalEstimateSeconds)
            .field("actualSeconds", &Fields::actualSeconds)
            .field("sourceLink", &Fields::sourceLink)
            .field("tagsText", &Fields::tagsText)
            .field("branchName", &Fields::branchName)
            .field("pullRequestURL", &Fields::pullRequestURL)
            .field("commitHash", &Fields::commitHash)
            .field("pullRequestState", &Fields::pullRequestState)
            .field("checksState", &Fields::checksState)
            .field("lastSyncedAt", &Fields::lastSyncedAt)
            .toOne("project", "Project", &IssueTask::m_project, "tasks")
            .toOne("repository", "ProjectRepository", &IssueTask::m_repository, "tasks")
            .toOne("blockedBy", "IssueTask", &IssueTask::m_blockedBy, "dependents")
            .toMany("dependents", "IssueTask", &IssueTask::m_dependents, "blockedBy",
                    Store::DeleteRule::nullify)
            .toMany("checklistItems", "TaskChecklistItem", &IssueTask::m_checklistItems, "task",
                    Store::DeleteRule::cascade)
            .toMany("eventLogs", "IssueEventLog", &IssueTask::m_eventLogs, "task",
                    Store::DeleteRule::cascade)
            .toMany("comments", "TaskComment", &IssueTask::m_comments, "task",
                    Store::DeleteRule::cascade)
            .toMany("ruleActions", "RuleAction", &IssueTask::m_ruleActions, "task",
                    Store::DeleteRule::nullify)
            .field("createdAt", &Fields::createdAt, true)
            .field("updatedAt", &Fields::updatedAt, true)
            .field("completedAt", &Fields::completedAt)
            // The columns a day's tasks are selected by, each value's rows in the order the
            // window lists them, so that the day's first rows are read without the rest.
            .index("scheduledDayKey", "createdAt")
            .index("scheduledAt", "createdAt")
            .index("completedAt", "createdAt")
            .build();
    return e;
}

IssueTask::IssueTask(const Fields& f) : m_f(f)
{
    // The member copy has already taken the schedule as given; this overwrites it with the
    // normalised form. The relationships follow because their slots are separate from the copied
    // pointers.
    applySchedule(f.scheduledDayKey, f.scheduledAt, f.plannedDurationSeconds);
    setProject(f.project);
    setRepository(f.repository);
    setBlockedBy(f.blockedBy);
}

// Reduces the schedule to one stored shape: a day key alone, a start with its duration, or
// nothing. A planned duration of 1800 seconds is kept with a start but becomes 0 for a day-only
// task, and -60 with a start is stored as 0.
void IssueTask::applySchedule(const QString& dayKey, const std::optional<QDateTime>& start,
                              qint64 plannedSeconds)
{
    // Interpreted before the fields are cleared, so that each branch only has to fill in what its
    // shape keeps.
    const TaskSchedule schedule(dayKey, start);
    m_f.scheduledDayKey.clear();
    m_f.scheduledAt.reset();
    m_f.plannedDurationSeconds = 0;
    switch (schedule.kind()) {
    case TaskSchedule::Kind::dateOnly:
        // Writes the parsed day's own spelling instead of the text passed in; relies on a dateOnly
        // schedule having a day.
        m_f.scheduledDayKey = schedule.day()->rawValue();
        break;
    case TaskSchedule::Kind::timed:
        m_f.scheduledAt = schedule.start();
        m_f.plannedDurationSeconds = std::max<qint64>(plannedSeconds, 0);
        break;
    case TaskSchedule::Kind::none:
        break;
    }
}

Project* IssueTask::project() const
{
    return related<Project>(m_project);
}

void IssueTask::setProject(Project* project)
{
    setRelated(m_project, project);
}

ProjectRepository* IssueTask::repository() const
{
    return related<ProjectRepository>(m_repository);
}

void IssueTask::setRepository(ProjectRepository* repository)
{
    setRelated(m_repository, repository);
}

QList<TaskChecklistItem*> IssueTask::checklistItems() const
{
    return relatedList<TaskChecklistItem>(m_checklistItems);
}

QList<IssueEventLog*> IssueTask::eventLogs() const
{
    return relatedList<IssueEventLog>(m_eventLogs);
}

QList<TaskComment*> IssueTask::comments() const
{
    return relatedList<TaskComment>(m_comments);
}

QList<RuleAction*> IssueTask::ruleActions() const
{
    return relatedList<RuleAction>(m_ruleActions);
}

TaskStatus IssueTask::status() const
{
    // An unknown list string reads as the inbox, in line with isCompleted(), which treats it as
    // open.
    return fromRaw<TaskStatus>(m_f.statusRawValue).value_or(TaskStatus::inbox);
}

// The stored text compared with the one case: asked of every task by most screens.
bool IssueTask::isCompleted() const
{
    return QStringView(m_f.statusRawValue) == rawView(TaskStatus::completed);
}

TaskPriority IssueTask::priority() const
{
    return fromRaw<TaskPriority>(m_f.priorityRawValue).value_or(TaskPriority::medium);
}

void IssueTask::setPriority(TaskPriority priority)
{
    setPriorityRawValue(rawValue(priority));
    setUpdatedAt(now());
}

// Derives the status in order of precedence: completed list, open blocker, stored value. A task
// stored as doing reads as blocked while its blocker is open, and as doing again once that is
// completed, with nothing rewritten. Only the direct blocker's list status is looked at, so a
// chain or loop of blockers is not followed.
ExecutionStatus IssueTask::executionStatus() const
{
    if (isCompleted())
        return ExecutionStatus::done;
    if (const IssueTask* awaited = blockedBy(); awaited && awaited->isOpen())
        return ExecutionStatus::blocked;
    return fromRaw<ExecutionStatus>(m_f.executionStatusRawValue).value_or(ExecutionStatus::todo);
}

// Stores the status and brings the list status and completion time in line with it. An open
// blocker still wins on reading: after setting doing, executionStatus() returns blocked until the
// blocker is completed.
void IssueTask::setExecutionStatus(ExecutionStatus status)
{
    setExecutionStatusRawValue(rawValue(status));
    if (status == ExecutionStatus::done) {
        setStatusRawValue(rawValue(TaskStatus::completed));
        // Setting done a second time keeps the first completion time.
        if (!m_f.completedAt)
            setCompletedAt(now());
    } else {
        // Only a completed task changes list here, and it goes to the inbox, since the list it was
        // in before completion is not remembered. An open task stays where it is.
        if (isCompleted())
            setStatusRawValue(rawValue(TaskStatus::inbox));
        // Cleared for each status but done, so that a reopened task no longer counts among those
        // finished on a day.
        setCompletedAt(std::nullopt);
    }
    setUpdatedAt(now());
}

// Joins the names into the single stored text, trimming each and dropping blanks: " ui ", "" and
// "api" become "ui, api". Order and duplicates are kept, an empty list stores empty text, and
// updatedAt is not stamped.
void IssueTask::setTags(const QStringList& names)
{
    QStringList kept;
    for (const QString& name : names) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty())
            kept << trimmed;
    }
    setTagsText(kept.join(QLatin1String(", ")));
}

TaskSchedule IssueTask::taskSchedule() const
{
    // Built anew from the fields on each call. The plain setters can leave both a day key and a
    // start stored, so readers should go through this rather than the fields.
    return TaskSchedule(m_f.scheduledDayKey, m_f.scheduledAt);
}
