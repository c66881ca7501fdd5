#include "Model/Tasks/IssueTask.h"

#include "Model/Tasks/IssueEventLog.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Model/Tasks/TaskComment.h"


namespace {
const QString completedRaw = QStringLiteral("Concluidos");
} // namespace

const Store::EntityDescription& IssueTask::entity()
{
    static const Store::EntityDescription e =
        Store::EntityBuilder<IssueTask>("IssueTask")
            .attribute("stableID", &IssueTask::m_stableID, true)
            .attribute("title", &IssueTask::m_title)
            .attribute("detail", &IssueTask::m_detail)
            .attribute("priorityRawValue", &IssueTask::m_priorityRawValue)
            .attribute("statusRawValue", &IssueTask::m_statusRawValue)
            .attribute("executionStatusRawValue", &IssueTask::m_executionStatusRawValue)
            .attribute("boardOrder", &IssueTask::m_boardOrder)
            .attribute("dueAt", &IssueTask::m_dueAt)
            .attribute("scheduledDayKey", &IssueTask::m_scheduledDayKey)
            .attribute("scheduledAt", &IssueTask::m_scheduledAt)
            .attribute("plannedDurationSeconds", &IssueTask::m_plannedDurationSeconds)
            .attribute("originalEstimateSeconds", &IssueTask::m_originalEstimateSeconds)
            .attribute("actualSeconds", &IssueTask::m_actualSeconds)
            .attribute("sourceLink", &IssueTask::m_sourceLink)
            .attribute("tagsText", &IssueTask::m_tagsText)
            .attribute("branchName", &IssueTask::m_branchName)
            .attribute("pullRequestURL", &IssueTask::m_pullRequestURL)
            .attribute("commitHash", &IssueTask::m_commitHash)
            .attribute("pullRequestState", &IssueTask::m_pullRequestState)
            .attribute("checksState", &IssueTask::m_checksState)
            .attribute("lastSyncedAt", &IssueTask::m_lastSyncedAt)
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
            .attribute("createdAt", &IssueTask::m_createdAt, true)
            .attribute("updatedAt", &IssueTask::m_updatedAt, true)
            .attribute("completedAt", &IssueTask::m_completedAt)
            .build();
    return e;
}

IssueTask::IssueTask() = default;

IssueTask::IssueTask(const Fields& f)
    : m_stableID(f.stableID), m_title(f.title), m_detail(f.detail),
      m_priorityRawValue(rawValue(f.priority)), m_statusRawValue(rawValue(f.status)),
      m_executionStatusRawValue(rawValue(f.executionStatus)), m_boardOrder(f.boardOrder),
      m_dueAt(f.dueAt), m_originalEstimateSeconds(f.originalEstimateSeconds),
      m_actualSeconds(f.actualSeconds), m_sourceLink(f.sourceLink), m_tagsText(f.tagsText),
      m_branchName(f.branchName), m_pullRequestURL(f.pullRequestURL), m_commitHash(f.commitHash),
      m_pullRequestState(f.pullRequestState), m_checksState(f.checksState),
      m_lastSyncedAt(f.lastSyncedAt), m_createdAt(f.createdAt), m_updatedAt(f.updatedAt),
      m_completedAt(f.completedAt)
{
    applySchedule(f.scheduledDayKey, f.scheduledAt, f.plannedDurationSeconds);
    setProject(f.project);
    setRepository(f.repository);
    setBlockedBy(f.blockedBy);
}

void IssueTask::applySchedule(const QString& dayKey, const std::optional<QDateTime>& start,
                              qint64 plannedSeconds)
{
    const TaskSchedule schedule(dayKey, start);
    m_scheduledDayKey.clear();
    m_scheduledAt.reset();
    m_plannedDurationSeconds = 0;
    switch (schedule.kind()) {
    case TaskSchedule::Kind::dateOnly:
        m_scheduledDayKey = schedule.day()->rawValue();
        break;
    case TaskSchedule::Kind::timed:
        m_scheduledAt = schedule.start();
        m_plannedDurationSeconds = std::max<qint64>(plannedSeconds, 0);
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
    return fromRaw<TaskStatus>(m_statusRawValue).value_or(TaskStatus::inbox);
}

TaskPriority IssueTask::priority() const
{
    return fromRaw<TaskPriority>(m_priorityRawValue).value_or(TaskPriority::medium);
}

void IssueTask::setPriority(TaskPriority priority)
{
    setPriorityRawValue(rawValue(priority));
    setUpdatedAt(QDateTime::currentDateTimeUtc());
}

ExecutionStatus IssueTask::executionStatus() const
{
    if (m_statusRawValue == completedRaw)
        return ExecutionStatus::done;
    if (const IssueTask* awaited = blockedBy(); awaited && awaited->status() != TaskStatus::completed)
        return ExecutionStatus::blocked;
    return fromRaw<ExecutionStatus>(m_executionStatusRawValue).value_or(ExecutionStatus::todo);
}

void IssueTask::setExecutionStatus(ExecutionStatus status)
{
    setExecutionStatusRawValue(rawValue(status));
    if (status == ExecutionStatus::done) {
        setStatusRawValue(completedRaw);
        if (!m_completedAt)
            setCompletedAt(QDateTime::currentDateTimeUtc());
    } else {
        if (m_statusRawValue == completedRaw)
            setStatusRawValue(rawValue(TaskStatus::inbox));
        setCompletedAt(std::nullopt);
    }
    setUpdatedAt(QDateTime::currentDateTimeUtc());
}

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
    return TaskSchedule(m_scheduledDayKey, m_scheduledAt);
}
