// The persistent record of one task (tasks are called issues in the code). Stored fields
// are plain; the typed accessors turn the raw strings into enumerations with their
// fallbacks, derive the execution status the user sees, and keep list status, execution
// status and completion time consistent when the execution status is set.
#pragma once

#include "Model/Common/StableID.h"
#include "Model/Tasks/ExecutionStatus.h"
#include "Model/Tasks/TaskPriority.h"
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
class TaskSchedule;

class IssueTask final : public Store::PersistentModel {
public:
    // The raw strings of a new task's priority, list and execution status.
    static QString defaultPriorityRawValue();
    static QString defaultStatusRawValue();
    static QString defaultExecutionStatusRawValue();

    // Every stored value, with the schema's defaults, and the related records a new task
    // starts with.
    struct Fields {
        QString stableID = newStableID();
        QString title;
        QString detail;
        QString priorityRawValue = defaultPriorityRawValue();
        QString statusRawValue = defaultStatusRawValue();
        QString executionStatusRawValue = defaultExecutionStatusRawValue();
        double boardOrder = 0;
        std::optional<QDateTime> dueAt;
        QString scheduledDayKey;
        std::optional<QDateTime> scheduledAt;
        qint64 plannedDurationSeconds = 0;
        qint64 originalEstimateSeconds = 0;
        qint64 actualSeconds = 0;
        // The links outside the app (the source a task came from, its repository's branch,
        // pull request and checks): most tasks have none, so each is kept out of line.
        Store::OutOfLine<std::optional<QString>> sourceLink;
        QString tagsText;
        Store::OutOfLine<QString> branchName;
        Store::OutOfLine<QString> pullRequestURL;
        Store::OutOfLine<QString> commitHash;
        Store::OutOfLine<QString> pullRequestState;
        Store::OutOfLine<QString> checksState;
        Store::OutOfLine<std::optional<QDateTime>> lastSyncedAt;
        Project* project = nullptr;
        ProjectRepository* repository = nullptr;
        IssueTask* blockedBy = nullptr;
        QDateTime createdAt; // the insertion instant when left invalid
        QDateTime updatedAt = createdAt;
        std::optional<QDateTime> completedAt;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    void stampInsertion(const QDateTime& now) override
    {
        stampUnset(now, {&m_f.createdAt, &m_f.updatedAt});
    }

    IssueTask() : IssueTask(Fields{}) {}
    explicit IssueTask(Store::RowDecoding) : m_f{.stableID = QString()} {}
    // Stores the given values as they are, statuses and completion time included, except the
    // schedule, which is normalised to one of its three stored shapes.
    explicit IssueTask(const Fields& fields);

    // Stored fields. Setting one writes that field only; nothing else is stamped.
    ORV_STORED_FIELD(QString, stableID, setStableID)
    ORV_STORED_FIELD(QString, title, setTitle)
    ORV_STORED_FIELD(QString, detail, setDetail)
    ORV_STORED_FIELD(QString, priorityRawValue, setPriorityRawValue)
    ORV_STORED_FIELD(QString, statusRawValue, setStatusRawValue)
    ORV_STORED_FIELD(QString, executionStatusRawValue, setExecutionStatusRawValue)
    ORV_STORED_FIELD(double, boardOrder, setBoardOrder)
    ORV_STORED_FIELD(std::optional<QDateTime>, dueAt, setDueAt)
    ORV_STORED_FIELD(QString, scheduledDayKey, setScheduledDayKey)
    ORV_STORED_FIELD(std::optional<QDateTime>, scheduledAt, setScheduledAt)
    ORV_STORED_FIELD(qint64, plannedDurationSeconds, setPlannedDurationSeconds)
    ORV_STORED_FIELD(qint64, originalEstimateSeconds, setOriginalEstimateSeconds)
    ORV_STORED_FIELD(qint64, actualSeconds, setActualSeconds)
    ORV_STORED_FIELD(std::optional<QString>, sourceLink, setSourceLink)
    ORV_STORED_FIELD(QString, tagsText, setTagsText)
    ORV_STORED_FIELD(QString, branchName, setBranchName)
    ORV_STORED_FIELD(QString, pullRequestURL, setPullRequestURL)
    ORV_STORED_FIELD(QString, commitHash, setCommitHash)
    ORV_STORED_FIELD(QString, pullRequestState, setPullRequestState)
    ORV_STORED_FIELD(QString, checksState, setChecksState)
    ORV_STORED_FIELD(std::optional<QDateTime>, lastSyncedAt, setLastSyncedAt)
    ORV_STORED_FIELD(QDateTime, createdAt, setCreatedAt)
    ORV_STORED_FIELD(QDateTime, updatedAt, setUpdatedAt)
    ORV_STORED_FIELD(std::optional<QDateTime>, completedAt, setCompletedAt)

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
    // In the completed list. A task in any other list, an unknown one included, is open.
    bool isCompleted() const;
    bool isOpen() const { return !isCompleted(); }
    TaskPriority priority() const;
    void setPriority(TaskPriority priority); // stamps updatedAt
    ExecutionStatus executionStatus() const;
    void setExecutionStatus(ExecutionStatus status); // keeps the list status consistent
    void setTags(const QStringList& names);
    TaskSchedule taskSchedule() const;

private:
    void applySchedule(const QString& dayKey, const std::optional<QDateTime>& start,
                       qint64 plannedSeconds);

    friend class Store::EntityBuilder<IssueTask>;

    Fields m_f;
    Store::ToOneSlot m_project;
    Store::ToOneSlot m_repository;
    Store::ToOneSlot m_blockedBy;
    Store::ToManySlot m_dependents;
    Store::ToManySlot m_checklistItems;
    Store::ToManySlot m_eventLogs;
    Store::ToManySlot m_comments;
    Store::ToManySlot m_ruleActions;
};
