/*
 * Describes the project record to the store and links it to its parent, repositories, tasks and
 * rule actions. Plain values sit in one Fields struct, while relationships sit in slots read
 * through related and relatedList. The entity description ties both to their stored names, so a
 * new stored member has to be added there too.
 */
#include "Model/Projects/Project.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Store/EntityBuilder.h"

QString Project::defaultRepositoryInheritanceRawValue()
{
    return rawValue(ProjectRepositoryInheritance::inheritFromAncestors);
}

const Store::EntityDescription& Project::entity()
{
    using Store::DeleteRule;
    // Built once, on the first call, and shared after that. Each relationship names its inverse,
    // as "children" and "parent" do within this entity. Only repositories are declared cascade;
    // subprojects, tasks and rule actions are declared nullify.
    static const Store::EntityDescription e =
        Store::EntityBuilder<Project>("Project")
            .field("stableID", &Fields::stableID, true)
            .field("name", &Fields::name)
            .field("detail", &Fields::detail)
            .field("colorName", &Fields::colorName)
            .field("isPinned", &Fields::isPinned)
            .field("sortOrder", &Fields::sortOrder)
            .field("repositoryInheritanceRawValue", &Fields::repositoryInheritanceRawValue)
            .field("repositoryURL", &Fields::repositoryURL)
            .field("createdAt", &Fields::createdAt, true)
            .field("updatedAt", &Fields::updatedAt, true)
            .toMany("children", "Project", &Project::m_children, "parent", DeleteRule::nullify)
            .toOne("parent", "Project", &Project::m_parent, "children")
            .toMany("repositories", "ProjectRepository", &Project::m_repositories, "project",
                    DeleteRule::cascade)
            .toMany("tasks", "IssueTask", &Project::m_tasks, "project", DeleteRule::nullify)
            .toMany("ruleActions", "RuleAction", &Project::m_ruleActions, "project",
                    DeleteRule::nullify)
            .build();
    return e;
}

Project::Project(const Fields& f) : m_f(f)
{
    // The copy in m_f holds only the pointer, while parent() reads m_parent, so the link has to be
    // made here. A later setParent leaves m_f.parent as it was.
    if (f.parent)
        setParent(f.parent);
}

ProjectRepositoryInheritance Project::repositoryInheritance() const
{
    // An empty, unknown or differently cased value, such as "OwnOnly", reads as
    // inheritFromAncestors.
    return m_f.repositoryInheritanceRawValue == QLatin1String("ownOnly")
               ? ProjectRepositoryInheritance::ownOnly
               : ProjectRepositoryInheritance::inheritFromAncestors;
}

QList<ProjectRepository*> Project::repositories() const
{
    return relatedList<ProjectRepository>(m_repositories);
}

QList<IssueTask*> Project::tasks() const
{
    return relatedList<IssueTask>(m_tasks);
}

QList<RuleAction*> Project::ruleActions() const
{
    return relatedList<RuleAction>(m_ruleActions);
}
