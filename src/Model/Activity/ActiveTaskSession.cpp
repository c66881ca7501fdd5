#include "Model/Activity/ActiveTaskSession.h"

#include "Model/Tasks/IssueTask.h"
#include "Model/Projects/Project.h"

const Store::EntityDescription& ActiveTaskSession::entity()
{
    static const Store::EntityDescription e =
        Store::EntityBuilder<ActiveTaskSession>("ActiveTaskSession")
            .attribute("startedAt", &ActiveTaskSession::m_startedAt, true)
            .toOne("task", "IssueTask", &ActiveTaskSession::m_task)
            .toOne("project", "Project", &ActiveTaskSession::m_project)
            .attribute("createdAt", &ActiveTaskSession::m_createdAt, true)
            .attribute("updatedAt", &ActiveTaskSession::m_updatedAt, true)
            .build();
    return e;
}

ActiveTaskSession::ActiveTaskSession(const QDateTime& startedAt, IssueTask* task, Project* project,
                                     const QDateTime& createdAt, const QDateTime& updatedAt)
    : m_startedAt(startedAt), m_createdAt(createdAt), m_updatedAt(updatedAt)
{
    setTask(task);
    setProject(project);
}

IssueTask* ActiveTaskSession::task() const
{
    return related<IssueTask>(m_task);
}

void ActiveTaskSession::setTask(IssueTask* task)
{
    setRelated(m_task, task);
}

Project* ActiveTaskSession::project() const
{
    return related<Project>(m_project);
}

void ActiveTaskSession::setProject(Project* project)
{
    setRelated(m_project, project);
}
