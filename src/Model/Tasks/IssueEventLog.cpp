/*
 * Implements a task's history entry, which keeps its kind and actor as raw strings and turns them
 * into enumerations on reading. Both public ways of constructing an entry with values end in the
 * Fields constructor, which also links the task.
 */
#include "Model/Tasks/IssueEventLog.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Store/EntityBuilder.h"

QString IssueEventLog::defaultKindRawValue()
{
    return rawValue(IssueLogKind::note);
}

QString IssueEventLog::defaultActorRawValue()
{
    return rawValue(LogActor::system);
}

IssueLogKind IssueEventLog::kind() const
{
    // Text matching no known kind reads as a note; the stored string itself is left unchanged.
    return fromRaw<IssueLogKind>(m_f.kindRawValue).value_or(IssueLogKind::note);
}

LogActor IssueEventLog::actor() const
{
    return fromRaw<LogActor>(m_f.actorRawValue).value_or(LogActor::system);
}

const Store::EntityDescription& IssueEventLog::entity()
{
    // The names "task" and "eventLogs" must mirror the toMany declared in IssueTask::entity(),
    // which names the same pair from the other side.
    static const Store::EntityDescription e =
        Store::EntityBuilder<IssueEventLog>("IssueEventLog")
            .field("kindRawValue", &Fields::kindRawValue)
            .field("actorRawValue", &Fields::actorRawValue)
            .field("detail", &Fields::detail)
            .field("occurredAt", &Fields::occurredAt, true)
            .toOne("task", "IssueTask", &IssueEventLog::m_task, "eventLogs")
            .build();
    return e;
}

IssueEventLog::IssueEventLog(IssueLogKind kind, LogActor actor, const QString& detail,
                             const QDateTime& occurredAt, IssueTask* task)
    : IssueEventLog(Fields{rawValue(kind), rawValue(actor), detail, occurredAt, task})
{
}

IssueEventLog::IssueEventLog(const Fields& f) : m_f(f)
{
    // Copying the fields only copies the pointer; task() reads the relationship slot, which this
    // call fills.
    setTask(f.task);
}

IssueTask* IssueEventLog::task() const
{
    return related<IssueTask>(m_task);
}

void IssueEventLog::setTask(IssueTask* task)
{
    setRelated(m_task, task);
}
