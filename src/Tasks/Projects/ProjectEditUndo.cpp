/*
 * Captures the values of records as closures before an edit and writes them back when the object
 * is called. The caller runs the keep methods before its first setter and removeInserted after an
 * insert, then passes the object on with the save. The closures hold references and raw pointers,
 * so the records must stay allocated until the steps have run or been dropped.
 */
#include "Tasks/Projects/ProjectEditUndo.h"

#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Store/ModelContext.h"

void ProjectEditUndo::keepProject(Project& project)
{
    // The init captures copy the values during this call; called after a setter, it would keep the
    // edited value as the old one.
    m_steps.append([&project, name = project.name(), color = project.colorName(),
                    order = project.sortOrder(), parent = project.parent(),
                    url = project.repositoryURL(),
                    updated = project.updatedAt()](Store::ModelContext&) {
        if (project.isDeleted())
            return;
        project.setName(name);
        project.setColorName(color);
        project.setSortOrder(order);
        project.setParent(parent);
        project.setRepositoryURL(url);
        project.setUpdatedAt(updated);
    });
}

void ProjectEditUndo::keepRepositories(const QList<ProjectRepository*>& repositories)
{
    for (ProjectRepository* repository : repositories)
        m_steps.append([repository, order = repository->sortOrder(),
                        updated = repository->updatedAt()](Store::ModelContext&) {
            if (repository->isDeleted())
                return;
            repository->setSortOrder(order);
            repository->setUpdatedAt(updated);
        });
}

void ProjectEditUndo::keepTasks(const QList<IssueTask*>& tasks)
{
    for (IssueTask* task : tasks)
        m_steps.append([task, repository = task->repository(),
                        updated = task->updatedAt()](Store::ModelContext&) {
            if (task->isDeleted())
                return;
            // A repository deleted since the capture is not linked again; the task ends with none.
            task->setRepository(repository && !repository->isDeleted() ? repository : nullptr);
            task->setUpdatedAt(updated);
        });
}

void ProjectEditUndo::removeInserted(Project* project)
{
    if (project)
        m_steps.append([project](Store::ModelContext& store) { store.remove(project); });
}

void ProjectEditUndo::removeInserted(ProjectRepository* repository)
{
    if (repository)
        m_steps.append([repository](Store::ModelContext& store) { store.remove(repository); });
}

void ProjectEditUndo::operator()(Store::ModelContext& store) const
{
    // After keepProject and then removeInserted, the new repository is removed first and the
    // project's old values are written last, over anything the removal changed.
    for (auto step = m_steps.crbegin(); step != m_steps.crend(); ++step)
        (*step)(store);
}
