#include "Model/Projects/Project.h"

#include "Model/Tasks/IssueTask.h"
#include "Model/Common/StableID.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Rules/RuleAction.h"

const Store::EntityDescription& Project::entity()
{
    using Store::DeleteRule;
    static const Store::EntityDescription e =
        Store::EntityBuilder<Project>("Project")
            .attribute("stableID", &Project::m_stableID, true)
            .attribute("name", &Project::m_name)
            .attribute("detail", &Project::m_detail)
            .attribute("colorName", &Project::m_colorName)
            .attribute("isPinned", &Project::m_isPinned)
            .attribute("sortOrder", &Project::m_sortOrder)
            .attribute("repositoryInheritanceRawValue", &Project::m_repositoryInheritanceRawValue)
            .attribute("repositoryURL", &Project::m_repositoryURL)
            .attribute("createdAt", &Project::m_createdAt, true)
            .attribute("updatedAt", &Project::m_updatedAt, true)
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

Project::Project() : m_stableID(newStableID()) {}

Project::Project(const Fields& f)
    : m_stableID(f.stableID), m_name(f.name), m_detail(f.detail), m_colorName(f.colorName),
      m_isPinned(f.isPinned), m_sortOrder(f.sortOrder),
      m_repositoryInheritanceRawValue(rawValue(f.repositoryInheritance)),
      m_repositoryURL(f.repositoryURL), m_createdAt(f.createdAt), m_updatedAt(f.updatedAt)
{
    if (f.parent)
        setParent(f.parent);
}

ProjectRepositoryInheritance Project::repositoryInheritance() const
{
    return m_repositoryInheritanceRawValue == QLatin1String("ownOnly")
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
