// One action of an attribution rule: what to do to a tracked segment that matches. Which
// fields an action uses depends on its kind; a create-task action keeps its task's details
// as a JSON payload in the tag value.
#pragma once

#include "Model/Activity/ActivityReviewStatus.h"
#include "Model/Rules/CreateTaskRulePayload.h"
#include "Model/Rules/RuleActionKind.h"
#include "Model/Tasks/ExecutionStatus.h"
#include "Model/Tasks/TaskPriority.h"
#include "Platform/Store/PersistentModel.h"

#include <optional>

class AttributionRule;
class IssueTask;
class Project;

class RuleAction final : public Store::PersistentModel {
public:
    // The raw string the schema gives a new record.
    static QString defaultKindRawValue();

    struct Fields {
        QString kindRawValue = defaultKindRawValue();
        IssueTask* task = nullptr;
        Project* project = nullptr;
        double confidence = 0.95;
        std::optional<QString> reviewStatusRawValue;
        QString tagValue;
        qint64 sortOrder = 0;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    RuleAction() : RuleAction(Fields{}) {}
    explicit RuleAction(const Fields& fields);

    ORV_STORED_FIELD(QString, kindRawValue, setKindRawValue)
    ORV_STORED_FIELD(double, confidence, setConfidence)
    ORV_STORED_FIELD(std::optional<QString>, reviewStatusRawValue, setReviewStatusRawValue)
    // A tag name, a create-task payload or a notification message, by kind.
    ORV_STORED_FIELD(QString, tagValue, setTagValue)
    ORV_STORED_FIELD(qint64, sortOrder, setSortOrder)

    IssueTask* task() const;
    void setTask(IssueTask* task);
    Project* project() const;
    void setProject(Project* project);
    // The owning rule; the inverse of its actions.
    AttributionRule* rule() const;
    void setRule(AttributionRule* rule);
    // The task or project, or none once it has been deleted from its context, before the
    // store has cleared the reference.
    IssueTask* liveTask() const;
    Project* liveProject() const;

    RuleActionKind kind() const;
    // Setting the kind to setReviewStatus on an action without a review status also stores
    // "accepted" as its review status.
    void setKind(RuleActionKind kind);
    // None when no review status is stored or the stored one is unknown.
    std::optional<ActivityReviewStatus> reviewStatus() const;

    // The create-task payload's fields, whatever the kind; each setter rewrites the payload
    // with that one field changed, turning a plain title into a full payload.
    QString createTaskTitle() const;
    void setCreateTaskTitle(const QString& title);
    TaskPriority createTaskPriority() const;
    void setCreateTaskPriority(TaskPriority priority);
    ExecutionStatus createTaskExecutionStatus() const;
    void setCreateTaskExecutionStatus(ExecutionStatus status);

private:
    friend class Store::EntityBuilder<RuleAction>;

    CreateTaskRulePayload payload() const { return CreateTaskRulePayload::decode(m_f.tagValue); }

    Fields m_f;
    Store::ToOneSlot m_task;
    Store::ToOneSlot m_project;
    Store::ToOneSlot m_rule;
};
