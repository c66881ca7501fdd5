/*
 * Maps a rule action to its stored record and translates between raw text and typed values. Kind,
 * review status and create-task details are kept as strings, so the typed getters decode on each
 * call and the typed setters encode and then go through the stored-field setters. The create-task
 * accessors share one payload, which is decoded from the tag value and written back whole.
 * Relationships are read from slots held beside the fields, not from the fields.
 */
#include "Model/Rules/RuleAction.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Store/EntityBuilder.h"

QString RuleAction::defaultKindRawValue()
{
    return rawValue(RuleActionKind::assign);
}

const Store::EntityDescription& RuleAction::entity()
{
    // Built on the first call and kept for the life of the process, so the address that the schema
    // list takes of it stays valid.
    static const Store::EntityDescription e =
        Store::EntityBuilder<RuleAction>("RuleAction")
            .field("kindRawValue", &Fields::kindRawValue)
            .toOne("task", "IssueTask", &RuleAction::m_task, "ruleActions")
            .toOne("project", "Project", &RuleAction::m_project, "ruleActions")
            .field("confidence", &Fields::confidence)
            .field("reviewStatusRawValue", &Fields::reviewStatusRawValue)
            .field("tagValue", &Fields::tagValue)
            .field("sortOrder", &Fields::sortOrder)
            .toOne("rule", "AttributionRule", &RuleAction::m_rule, "actions")
            .build();
    return e;
}

RuleAction::RuleAction(const Fields& f) : m_f(f)
{
    // The pointers in the fields only seed the slots. Later calls to setTask or setProject change
    // the slot and not m_f, so read the target through task() and project().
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
    // Unknown text reads as assign, but the stored string is left as it is until a setter replaces
    // it.
    return fromRaw<RuleActionKind>(m_f.kindRawValue).value_or(RuleActionKind::assign);
}

void RuleAction::setKind(RuleActionKind kind)
{
    setKindRawValue(rawValue(kind));
    // Only an absent status is filled in. A stored one is kept even if its text is unknown, in
    // which case reviewStatus() still gives none. Switching to another kind later does not clear
    // the status.
    if (kind == RuleActionKind::setReviewStatus && !m_f.reviewStatusRawValue)
        setReviewStatusRawValue(rawValue(ActivityReviewStatus::accepted));
}

std::optional<ActivityReviewStatus> RuleAction::reviewStatus() const
{
    if (!m_f.reviewStatusRawValue)
        return std::nullopt;
    return fromRaw<ActivityReviewStatus>(*m_f.reviewStatusRawValue);
}

QString RuleAction::createTaskTitle() const
{
    return payload().title;
}

void RuleAction::setCreateTaskTitle(const QString& title)
{
    // Starting from the decoded payload carries the priority and status over when only the title
    // changes. The result replaces the whole tag value, so on an action of another kind this
    // overwrites its tag name or message.
    CreateTaskRulePayload changed = payload();
    changed.title = title;
    setTagValue(changed.encodedString());
}

TaskPriority RuleAction::createTaskPriority() const
{
    // A priority that cannot be read falls back to medium, the same default a new draft has.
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
