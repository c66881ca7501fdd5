// One step of a task's checklist: a title, a done flag with its time, a position and an
// optional estimate of its own.
#pragma once

#include "Platform/Store/PersistentModel.h"

#include <QDateTime>
#include <optional>

class IssueTask;

class TaskChecklistItem final : public Store::PersistentModel {
public:
    struct Fields {
        QString title;
        bool isCompleted = false;
        qint64 sortOrder = 0;
        IssueTask* task = nullptr;
        QDateTime createdAt;
        QDateTime updatedAt;
        std::optional<QDateTime> completedAt;
        qint64 originalEstimateSeconds = 0;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    TaskChecklistItem() = default;
    explicit TaskChecklistItem(const Fields& fields);

    QString title() const { return m_title; }
    void setTitle(const QString& v) { assign(m_title, v); }
    bool isCompleted() const { return m_isCompleted; }
    void setIsCompleted(bool v) { assign(m_isCompleted, v); }
    qint64 sortOrder() const { return m_sortOrder; }
    void setSortOrder(qint64 v) { assign(m_sortOrder, v); }
    qint64 originalEstimateSeconds() const { return m_originalEstimateSeconds; }
    void setOriginalEstimateSeconds(qint64 v) { assign(m_originalEstimateSeconds, v); }
    QDateTime createdAt() const { return m_createdAt; }
    void setCreatedAt(const QDateTime& v) { assign(m_createdAt, v); }
    QDateTime updatedAt() const { return m_updatedAt; }
    void setUpdatedAt(const QDateTime& v) { assign(m_updatedAt, v); }
    std::optional<QDateTime> completedAt() const { return m_completedAt; }
    void setCompletedAt(const std::optional<QDateTime>& v) { assign(m_completedAt, v); }
    IssueTask* task() const;
    void setTask(IssueTask* task);

private:
    QString m_title;
    bool m_isCompleted = false;
    qint64 m_sortOrder = 0;
    qint64 m_originalEstimateSeconds = 0;
    Store::ToOneSlot m_task;
    QDateTime m_createdAt = QDateTime::currentDateTimeUtc();
    QDateTime m_updatedAt = m_createdAt;
    std::optional<QDateTime> m_completedAt;
};
