// One comment on a task, by the user or by the on-device assistant; stored verbatim.
#pragma once

#include "Model/Tasks/LogActor.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>

class IssueTask;

class TaskComment final : public Store::PersistentModel {
public:
    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    TaskComment() = default;
    TaskComment(const QString& text, LogActor author, const QDateTime& createdAt, IssueTask* task);

    QString text() const { return m_text; }
    void setText(const QString& v) { assign(m_text, v); }
    QString authorRawValue() const { return m_authorRawValue; }
    void setAuthorRawValue(const QString& v) { assign(m_authorRawValue, v); }
    QDateTime createdAt() const { return m_createdAt; }
    void setCreatedAt(const QDateTime& v) { assign(m_createdAt, v); }
    IssueTask* task() const;
    void setTask(IssueTask* task);

    LogActor author() const { return fromRaw<LogActor>(m_authorRawValue).value_or(LogActor::user); }

private:
    QString m_text;
    QString m_authorRawValue = QStringLiteral("user");
    QDateTime m_createdAt = QDateTime::currentDateTimeUtc();
    Store::ToOneSlot m_task;
};
