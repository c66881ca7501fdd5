#include "Model/Tasks/IssueEventLog.h"

#include "Model/Tasks/IssueTask.h"

const Store::EntityDescription& IssueEventLog::entity()
{
    static const Store::EntityDescription e =
        Store::EntityBuilder<IssueEventLog>("IssueEventLog")
            .attribute("kindRawValue", &IssueEventLog::m_kindRawValue)
            .attribute("actorRawValue", &IssueEventLog::m_actorRawValue)
            .attribute("detail", &IssueEventLog::m_detail)
            .attribute("occurredAt", &IssueEventLog::m_occurredAt, true)
            .toOne("task", "IssueTask", &IssueEventLog::m_task, "eventLogs")
            .build();
    return e;
}

IssueEventLog::IssueEventLog(IssueLogKind kind, LogActor actor, const QString& detail,
                             const QDateTime& occurredAt, IssueTask* task)
    : m_kindRawValue(rawValue(kind)), m_actorRawValue(rawValue(actor)), m_detail(detail),
      m_occurredAt(occurredAt)
{
    setTask(task);
}

IssueTask* IssueEventLog::task() const
{
    return related<IssueTask>(m_task);
}

void IssueEventLog::setTask(IssueTask* task)
{
    setRelated(m_task, task);
}
