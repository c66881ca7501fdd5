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
    // The raw strings the schema gives a new record.
    static QString defaultKindRawValue();
    static QString defaultActorRawValue();

    struct Fields {
        QString kindRawValue = defaultKindRawValue();
        QString actorRawValue = defaultActorRawValue();
        QString detail;
        QDateTime occurredAt; // the insertion instant when left invalid
        IssueTask* task = nullptr;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    void stampInsertion(const QDateTime& now) override { stampUnset(now, {&m_f.occurredAt}); }

    IssueEventLog() : IssueEventLog(Fields{}) {}
    explicit IssueEventLog(const Fields& fields);
    IssueEventLog(IssueLogKind kind, LogActor actor, const QString& detail,
                  const QDateTime& occurredAt, IssueTask* task);

    ORV_STORED_FIELD(QString, kindRawValue, setKindRawValue)
    ORV_STORED_FIELD(QString, actorRawValue, setActorRawValue)
    ORV_STORED_FIELD(QString, detail, setDetail)
    ORV_STORED_FIELD(QDateTime, occurredAt, setOccurredAt)
    IssueTask* task() const;
    void setTask(IssueTask* task);

    IssueLogKind kind() const;
    LogActor actor() const;

private:
    friend class Store::EntityBuilder<IssueEventLog>;

    Fields m_f;
    Store::ToOneSlot m_task;
};
