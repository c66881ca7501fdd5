#include "Model/Tasks/TaskComment.h"

#include "Model/Tasks/IssueTask.h"

const Store::EntityDescription& TaskComment::entity()
{
    static const Store::EntityDescription e =
        Store::EntityBuilder<TaskComment>("TaskComment")
            .attribute("text", &TaskComment::m_text)
            .attribute("authorRawValue", &TaskComment::m_authorRawValue)
            .attribute("createdAt", &TaskComment::m_createdAt, true)
            .toOne("task", "IssueTask", &TaskComment::m_task, "comments")
            .build();
    return e;
}

TaskComment::TaskComment(const QString& text, LogActor author, const QDateTime& createdAt,
                         IssueTask* task)
    : m_text(text), m_authorRawValue(rawValue(author)), m_createdAt(createdAt)
{
    setTask(task);
}

IssueTask* TaskComment::task() const
{
    return related<IssueTask>(m_task);
}

void TaskComment::setTask(IssueTask* task)
{
    setRelated(m_task, task);
}
