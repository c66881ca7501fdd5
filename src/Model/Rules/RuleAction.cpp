#include "Model/Rules/RuleAction.h"

#include "Model/Rules/AttributionRule.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Projects/Project.h"

const Store::EntityDescription& RuleAction::entity()
{
    static const Store::EntityDescription e =
        Store::EntityBuilder<RuleAction>("RuleAction")
            .attribute("kindRawValue", &RuleAction::m_kindRawValue)
            .toOne("task", "IssueTask", &RuleAction::m_task, "ruleActions")
            .toOne("project", "Project", &RuleAction::m_project, "ruleActions")
            .attribute("confidence", &RuleAction::m_confidence)
            .attribute("reviewStatusRawValue", &RuleAction::m_reviewStatusRawValue)
            .attribute("tagValue", &RuleAction::m_tagValue)
            .attribute("sortOrder", &RuleAction::m_sortOrder)
            .toOne("rule", "AttributionRule", &RuleAction::m_rule, "actions")
            .build();
    return e;
}

RuleAction::RuleAction(const Fields& f)
    : m_kindRawValue(rawValue(f.kind)), m_confidence(f.confidence), m_tagValue(f.tagValue),
      m_sortOrder(f.sortOrder)
{
    if (f.reviewStatus)
        m_reviewStatusRawValue = rawValue(*f.reviewStatus);
    setTask(f.task);
    setProject(f.project);
}

IssueTask* RuleAction::task() const
{
    return related<IssueTask>(m_task);
}

void RuleAction::setTask(IssueTask* task)
{
    setRelated(m_task, task);
}

Project* RuleAction::project() const
{
    return related<Project>(m_project);
}

void RuleAction::setProject(Project* project)
{
    setRelated(m_project, project);
}

AttributionRule* RuleAction::rule() const
{
    return related<AttributionRule>(m_rule);
}

void RuleAction::setRule(AttributionRule* rule)
{
    setRelated(m_rule, rule);
}

IssueTask* RuleAction::liveTask() const
{
    IssueTask* target = task();
    return target && !target->isDeleted() ? target : nullptr;
}

Project* RuleAction::liveProject() const
{
    Project* target = project();
    return target && !target->isDeleted() ? target : nullptr;
}

RuleActionKind RuleAction::kind() const
{
    return fromRaw<RuleActionKind>(m_kindRawValue).value_or(RuleActionKind::assign);
}

void RuleAction::setKind(RuleActionKind kind)
{
    setKindRawValue(rawValue(kind));
    if (kind == RuleActionKind::setReviewStatus && !m_reviewStatusRawValue)
        setReviewStatusRawValue(rawValue(ActivityReviewStatus::accepted));
}

std::optional<ActivityReviewStatus> RuleAction::reviewStatus() const
{
    if (!m_reviewStatusRawValue)
        return std::nullopt;
    return fromRaw<ActivityReviewStatus>(*m_reviewStatusRawValue);
}

QString RuleAction::createTaskTitle() const
{
    return payload().title;
}

void RuleAction::setCreateTaskTitle(const QString& title)
{
    CreateTaskRulePayload changed = payload();
    changed.title = title;
    setTagValue(changed.encodedString());
}

TaskPriority RuleAction::createTaskPriority() const
{
    return fromRaw<TaskPriority>(payload().priorityRawValue).value_or(TaskPriority::medium);
}

void RuleAction::setCreateTaskPriority(TaskPriority priority)
{
    CreateTaskRulePayload changed = payload();
    changed.priorityRawValue = rawValue(priority);
    setTagValue(changed.encodedString());
}

ExecutionStatus RuleAction::createTaskExecutionStatus() const
{
    return fromRaw<ExecutionStatus>(payload().executionStatusRawValue)
        .value_or(ExecutionStatus::todo);
}

void RuleAction::setCreateTaskExecutionStatus(ExecutionStatus status)
{
    CreateTaskRulePayload changed = payload();
    changed.executionStatusRawValue = rawValue(status);
    setTagValue(changed.encodedString());
}
