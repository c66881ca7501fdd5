// The persistent record of one task (tasks are called issues in the code). Stored fields
// are plain; the typed accessors turn the raw strings into enumerations with their
// fallbacks, derive the execution status the user sees, and keep list status, execution
// status and completion time consistent when the execution status is set.
#pragma once

#include "Model/Tasks/ExecutionStatus.h"
#include "Model/Common/StableID.h"
#include "Model/Tasks/TaskPriority.h"
#include "Model/Tasks/TaskSchedule.h"
#include "Model/Tasks/TaskStatus.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>
#include <QStringList>
#include <optional>

class IssueEventLog;
class Project;
class ProjectRepository;
class RuleAction;
class TaskChecklistItem;
class TaskComment;

class IssueTask final : public Store::PersistentModel {
public:
    // Every stored value of a new task; the enumerations are typed here.
    struct Fields {
        QString stableID = newStableID();
        QString title;
        QString detail;
        TaskPriority priority = TaskPriority::medium;
        TaskStatus status = TaskStatus::inbox;
        ExecutionStatus executionStatus = ExecutionStatus::todo;
        double boardOrder = 0;
        std::optional<QDateTime> dueAt;
        QString scheduledDayKey;
        std::optional<QDateTime> scheduledAt;
        qint64 plannedDurationSeconds = 0;
        qint64 originalEstimateSeconds = 0;
        qint64 actualSeconds = 0;
        std::optional<QString> sourceLink;
        QString tagsText;
        QString branchName;
        QString pullRequestURL;
        QString commitHash;
        QString pullRequestState;
        QString checksState;
        std::optional<QDateTime> lastSyncedAt;
        Project* project = nullptr;
        ProjectRepository* repository = nullptr;
        IssueTask* blockedBy = nullptr;
        QDateTime createdAt = QDateTime::currentDateTimeUtc();
        QDateTime updatedAt = QDateTime::currentDateTimeUtc();
        std::optional<QDateTime> completedAt;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    // A record with the schema's defaults.
    IssueTask();
    // Stores the given values as they are, statuses and completion time included, except the
    // schedule, which is normalised to one of its three stored shapes.
    explicit IssueTask(const Fields& fields);

    // Stored fields. Setting one writes that field only; nothing else is stamped.
    QString stableID() const { return m_stableID; }
    void setStableID(const QString& v) { assign(m_stableID, v); }
    QString title() const { return m_title; }
    void setTitle(const QString& v) { assign(m_title, v); }
    QString detail() const { return m_detail; }
    void setDetail(const QString& v) { assign(m_detail, v); }
    QString priorityRawValue() const { return m_priorityRawValue; }
    void setPriorityRawValue(const QString& v) { assign(m_priorityRawValue, v); }
    QString statusRawValue() const { return m_statusRawValue; }
    void setStatusRawValue(const QString& v) { assign(m_statusRawValue, v); }
    QString executionStatusRawValue() const { return m_executionStatusRawValue; }
    void setExecutionStatusRawValue(const QString& v) { assign(m_executionStatusRawValue, v); }
    double boardOrder() const { return m_boardOrder; }
    void setBoardOrder(double v) { assign(m_boardOrder, v); }
    std::optional<QDateTime> dueAt() const { return m_dueAt; }
    void setDueAt(const std::optional<QDateTime>& v) { assign(m_dueAt, v); }
    QString scheduledDayKey() const { return m_scheduledDayKey; }
    void setScheduledDayKey(const QString& v) { assign(m_scheduledDayKey, v); }
    std::optional<QDateTime> scheduledAt() const { return m_scheduledAt; }
    void setScheduledAt(const std::optional<QDateTime>& v) { assign(m_scheduledAt, v); }
    qint64 plannedDurationSeconds() const { return m_plannedDurationSeconds; }
    void setPlannedDurationSeconds(qint64 v) { assign(m_plannedDurationSeconds, v); }
    qint64 originalEstimateSeconds() const { return m_originalEstimateSeconds; }
    void setOriginalEstimateSeconds(qint64 v) { assign(m_originalEstimateSeconds, v); }
    qint64 actualSeconds() const { return m_actualSeconds; }
    void setActualSeconds(qint64 v) { assign(m_actualSeconds, v); }
    std::optional<QString> sourceLink() const { return m_sourceLink; }
    void setSourceLink(const std::optional<QString>& v) { assign(m_sourceLink, v); }
    QString tagsText() const { return m_tagsText; }
    void setTagsText(const QString& v) { assign(m_tagsText, v); }
    QString branchName() const { return m_branchName; }
    void setBranchName(const QString& v) { assign(m_branchName, v); }
    QString pullRequestURL() const { return m_pullRequestURL; }
    void setPullRequestURL(const QString& v) { assign(m_pullRequestURL, v); }
    QString commitHash() const { return m_commitHash; }
    void setCommitHash(const QString& v) { assign(m_commitHash, v); }
    QString pullRequestState() const { return m_pullRequestState; }
    void setPullRequestState(const QString& v) { assign(m_pullRequestState, v); }
    QString checksState() const { return m_checksState; }
    void setChecksState(const QString& v) { assign(m_checksState, v); }
    std::optional<QDateTime> lastSyncedAt() const { return m_lastSyncedAt; }
    void setLastSyncedAt(const std::optional<QDateTime>& v) { assign(m_lastSyncedAt, v); }
    QDateTime createdAt() const { return m_createdAt; }
    void setCreatedAt(const QDateTime& v) { assign(m_createdAt, v); }
    QDateTime updatedAt() const { return m_updatedAt; }
    void setUpdatedAt(const QDateTime& v) { assign(m_updatedAt, v); }
    std::optional<QDateTime> completedAt() const { return m_completedAt; }
    void setCompletedAt(const std::optional<QDateTime>& v) { assign(m_completedAt, v); }

    // Relationships; the store keeps both sides in step.
    Project* project() const;
    void setProject(Project* project);
    ProjectRepository* repository() const;
    void setRepository(ProjectRepository* repository);
    IssueTask* blockedBy() const { return related<IssueTask>(m_blockedBy); }
    void setBlockedBy(IssueTask* v) { setRelated(m_blockedBy, v); }
    QList<IssueTask*> dependents() const { return relatedList<IssueTask>(m_dependents); }
    QList<TaskChecklistItem*> checklistItems() const;
    QList<IssueEventLog*> eventLogs() const;
    QList<TaskComment*> comments() const;
    QList<RuleAction*> ruleActions() const;

    // Typed accessors.
    TaskStatus status() const;
    TaskPriority priority() const;
    void setPriority(TaskPriority priority); // stamps updatedAt
    ExecutionStatus executionStatus() const;
    void setExecutionStatus(ExecutionStatus status); // keeps the list status consistent
    void setTags(const QStringList& names);
    TaskSchedule taskSchedule() const;

private:
    void applySchedule(const QString& dayKey, const std::optional<QDateTime>& start,
                       qint64 plannedSeconds);

    QString m_stableID = newStableID();
    QString m_title;
    QString m_detail;
    QString m_priorityRawValue = QStringLiteral("Media");
    QString m_statusRawValue = QStringLiteral("Inbox");
    QString m_executionStatusRawValue = QStringLiteral("A fazer");
    double m_boardOrder = 0;
    std::optional<QDateTime> m_dueAt;
    QString m_scheduledDayKey;
    std::optional<QDateTime> m_scheduledAt;
    qint64 m_plannedDurationSeconds = 0;
    qint64 m_originalEstimateSeconds = 0;
    qint64 m_actualSeconds = 0;
    std::optional<QString> m_sourceLink;
    QString m_tagsText;
    QString m_branchName;
    QString m_pullRequestURL;
    QString m_commitHash;
    QString m_pullRequestState;
    QString m_checksState;
    std::optional<QDateTime> m_lastSyncedAt;
    Store::ToOneSlot m_project;
    Store::ToOneSlot m_repository;
    Store::ToOneSlot m_blockedBy;
    Store::ToManySlot m_dependents;
    Store::ToManySlot m_checklistItems;
    Store::ToManySlot m_eventLogs;
    Store::ToManySlot m_comments;
    Store::ToManySlot m_ruleActions;
    QDateTime m_createdAt = QDateTime::currentDateTimeUtc();
    QDateTime m_updatedAt = m_createdAt;
    std::optional<QDateTime> m_completedAt;
};
