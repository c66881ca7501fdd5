/*
 * Describes the rule action to the store and resolves its links to a task and a project. The two
 * links are independent slots: setting one does not clear the other, so a caller moving an action
 * from a task to a project has to clear the task itself.
 */
#include "Model/RuleAction.h"

#include "Model/IssueTask.h"
#include "Model/Project.h"

const Store::EntityDescription& RuleAction::entity()
{
    // Built on the first call, then shared by all instances.
    static const Store::EntityDescription e =
        Store::EntityBuilder<RuleAction>("RuleAction")
            .attribute("kindRawValue", &RuleAction::m_kindRawValue)
            .toOne("task", "IssueTask", &RuleAction::m_task, "ruleActions")
            .toOne("project", "Project", &RuleAction::m_project, "ruleActions")
            .attribute("confidence", &RuleAction::m_confidence)
            .attribute("reviewStatusRawValue", &RuleAction::m_reviewStatusRawValue)
            .attribute("tagValue", &RuleAction::m_tagValue)
            .attribute("sortOrder", &RuleAction::m_sortOrder)
            .build();
    return e;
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
