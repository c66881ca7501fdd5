// One comment on a task, by the user or by the on-device assistant; stored verbatim.
#pragma once

#include "Model/Tasks/LogActor.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>

class IssueTask;

class TaskComment final : public Store::PersistentModel {
public:
    // The raw string the schema gives a new record.
    static QString defaultAuthorRawValue();

    struct Fields {
        QString text;
        QString authorRawValue = defaultAuthorRawValue();
        QDateTime createdAt; // the insertion instant when left invalid
        IssueTask* task = nullptr;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    void stampInsertion(const QDateTime& now) override { stampUnset(now, {&m_f.createdAt}); }

    TaskComment() : TaskComment(Fields{}) {}
    explicit TaskComment(const Fields& fields);
    TaskComment(const QString& text, LogActor author, const QDateTime& createdAt, IssueTask* task);

    ORV_STORED_FIELD(QString, text, setText)
    ORV_STORED_FIELD(QString, authorRawValue, setAuthorRawValue)
    ORV_STORED_FIELD(QDateTime, createdAt, setCreatedAt)
    IssueTask* task() const;
    void setTask(IssueTask* task);

    LogActor author() const;

private:
    friend class Store::EntityBuilder<TaskComment>;

    Fields m_f;
    Store::ToOneSlot m_task;
};
