// One entry of a task's history: a status change, tracked or manual time, an attribution
// change or a note. Written once; it ends with its task.
#pragma once

#include "Model/Tasks/IssueLogKind.h"
#include "Model/Tasks/LogActor.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>

class IssueTask;

class IssueEventLog final : public Store::PersistentModel {
public:
    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    IssueEventLog() = default;
    IssueEventLog(IssueLogKind kind, LogActor actor, const QString& detail,
                  const QDateTime& occurredAt, IssueTask* task);

    QString kindRawValue() const { return m_kindRawValue; }
    void setKindRawValue(const QString& v) { assign(m_kindRawValue, v); }
    QString actorRawValue() const { return m_actorRawValue; }
    void setActorRawValue(const QString& v) { assign(m_actorRawValue, v); }
    QString detail() const { return m_detail; }
    void setDetail(const QString& v) { assign(m_detail, v); }
    QDateTime occurredAt() const { return m_occurredAt; }
    void setOccurredAt(const QDateTime& v) { assign(m_occurredAt, v); }
    IssueTask* task() const;
    void setTask(IssueTask* task);

    IssueLogKind kind() const { return fromRaw<IssueLogKind>(m_kindRawValue).value_or(IssueLogKind::note); }
    LogActor actor() const { return fromRaw<LogActor>(m_actorRawValue).value_or(LogActor::system); }

private:
    QString m_kindRawValue = QStringLiteral("note");
    QString m_actorRawValue = QStringLiteral("system");
    QString m_detail;
    QDateTime m_occurredAt = QDateTime::currentDateTimeUtc();
    Store::ToOneSlot m_task;
};
