/*
 * Describes a comment's stored fields, converts its author between LogActor and the raw text that
 * is stored, and keeps its link to the task in m_task.
 */
#include "Model/Tasks/TaskComment.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Store/EntityBuilder.h"

QString TaskComment::defaultAuthorRawValue()
{
    return rawValue(LogActor::user);
}

LogActor TaskComment::author() const
{
    // Text that names no known actor reads as the user; authorRawValue itself is left as stored.
    return fromRaw<LogActor>(m_f.authorRawValue).value_or(LogActor::user);
}

const Store::EntityDescription& TaskComment::entity()
{
    static const Store::EntityDescription e =
        Store::EntityBuilder<TaskComment>("TaskComment")
            .field("text", &Fields::text)
            .field("authorRawValue", &Fields::authorRawValue)
            .field("createdAt", &Fields::createdAt, true)
            .toOne("task", "IssueTask", &TaskComment::m_task, "comments")
            .build();
    return e;
}

// Fields is filled by position, so its member order matters here; the constructor delegated to
// then sets the link.
TaskComment::TaskComment(const QString& text, LogActor author, const QDateTime& createdAt,
                         IssueTask* task)
    : TaskComment(Fields{text, rawValue(author), createdAt, task})
{
}

TaskComment::TaskComment(const Fields& f) : m_f(f)
{
    setTask(f.task);
}

IssueTask* TaskComment::task() const
{
    return related<IssueTask>(m_task);
}

void TaskComment::setTask(IssueTask* task)
{
    setRelated(m_task, task);
}
