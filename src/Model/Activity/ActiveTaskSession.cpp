/*
 * Describes the session's stored form and keeps its task and project in relation slots. The dates
 * live in m_f, while both relations are written and read through the slots, whichever constructor
 * was used.
 */
#include "Model/Activity/ActiveTaskSession.h"

#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Store/EntityBuilder.h"

const Store::EntityDescription& ActiveTaskSession::entity()
{
    // Built on the first call and shared from then on, so the returned reference stays valid. The
    // relations bind to the slots, not to the pointers in Fields.
    static const Store::EntityDescription e =
        Store::EntityBuilder<ActiveTaskSession>("ActiveTaskSession")
            .field("startedAt", &Fields::startedAt, true)
            .toOne("task", "IssueTask", &ActiveTaskSession::m_task)
            .toOne("project", "Project", &ActiveTaskSession::m_project)
            .field("createdAt", &Fields::createdAt, true)
            .field("updatedAt", &Fields::updatedAt, true)
            .build();
    return e;
}

ActiveTaskSession::ActiveTaskSession(const QDateTime& startedAt, IssueTask* task, Project* project,
                                     const QDateTime& createdAt, const QDateTime& updatedAt)
    : ActiveTaskSession(Fields{startedAt, task, project, createdAt, updatedAt})
{
}

ActiveTaskSession::ActiveTaskSession(const Fields& f) : m_f(f)
{
    // The pointers in Fields are only input for the relations: task() and project() read the
    // slots, so without these two calls a new session would have neither.
    setTask(f.task);
    setProject(f.project);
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
