/*
 * Describes the repository record to the store and links it to its project and tasks. Values live
 * in Fields and relationships in slots, and the constructor carries the project from the first to
 * the second.
 */
#include "Model/Projects/ProjectRepository.h"

#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Store/EntityBuilder.h"

const Store::EntityDescription& ProjectRepository::entity()
{
    // The inverse names must match those in Project's entity: "project" here pairs with
    // "repositories" there.
    static const Store::EntityDescription e =
        Store::EntityBuilder<ProjectRepository>("ProjectRepository")
            .field("stableID", &Fields::stableID, true)
            .field("name", &Fields::name)
            .field("remoteURL", &Fields::remoteURL)
            .field("sortOrder", &Fields::sortOrder)
            .toOne("project", "Project", &ProjectRepository::m_project, "repositories")
            .toMany("tasks", "IssueTask", &ProjectRepository::m_tasks, "repository",
                    Store::DeleteRule::nullify)
            .field("createdAt", &Fields::createdAt, true)
            .field("updatedAt", &Fields::updatedAt, true)
            .build();
    return e;
}

ProjectRepository::ProjectRepository(const Fields& f) : m_f(f)
{
    // project() reads the slot and not m_f.project, so without this call a new record would have
    // no project.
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
