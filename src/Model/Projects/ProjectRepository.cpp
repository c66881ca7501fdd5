#include "Model/Projects/ProjectRepository.h"

#include "Model/Tasks/IssueTask.h"
#include "Model/Common/StableID.h"
#include "Model/Projects/Project.h"

const Store::EntityDescription& ProjectRepository::entity()
{
    static const Store::EntityDescription e =
        Store::EntityBuilder<ProjectRepository>("ProjectRepository")
            .attribute("stableID", &ProjectRepository::m_stableID, true)
            .attribute("name", &ProjectRepository::m_name)
            .attribute("remoteURL", &ProjectRepository::m_remoteURL)
            .attribute("sortOrder", &ProjectRepository::m_sortOrder)
            .toOne("project", "Project", &ProjectRepository::m_project, "repositories")
            .toMany("tasks", "IssueTask", &ProjectRepository::m_tasks, "repository",
                    Store::DeleteRule::nullify)
            .attribute("createdAt", &ProjectRepository::m_createdAt, true)
            .attribute("updatedAt", &ProjectRepository::m_updatedAt, true)
            .build();
    return e;
}

ProjectRepository::ProjectRepository() : m_stableID(newStableID()) {}

ProjectRepository::ProjectRepository(const Fields& f)
    : m_stableID(f.stableID), m_name(f.name), m_remoteURL(f.remoteURL), m_sortOrder(f.sortOrder),
      m_createdAt(f.createdAt), m_updatedAt(f.updatedAt)
{
    if (f.project)
        setProject(f.project);
}

Project* ProjectRepository::project() const
{
    return related<Project>(m_project);
}

void ProjectRepository::setProject(Project* project)
{
    setRelated(m_project, project);
}

QList<IssueTask*> ProjectRepository::tasks() const
{
    return relatedList<IssueTask>(m_tasks);
}
