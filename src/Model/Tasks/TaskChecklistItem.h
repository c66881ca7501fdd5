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
        // Carries the task into the constructor, which passes it to setTask; null makes an item
        // without a task.
        IssueTask* task = nullptr;
        QDateTime createdAt; // the insertion instant when left invalid
        // Members are initialised in the order declared, so createdAt must stay above this line; a
        // Fields given only createdAt gets the same instant in both.
        QDateTime updatedAt = createdAt;
        std::optional<QDateTime> completedAt;
        // In seconds. Planning adds it up only for a task whose own estimate is not above 0, and
        // counts a negative value as 0.
        qint64 originalEstimateSeconds = 0;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    void stampInsertion(const QDateTime& now) override
    {
        // completedAt is left out, so insertion gives an open item no completion time.
        stampUnset(now, {&m_f.createdAt, &m_f.updatedAt});
    }

    TaskChecklistItem() : TaskChecklistItem(Fields{}) {}
    explicit TaskChecklistItem(const Fields& fields);

    ORV_STORED_FIELD(QString, title, setTitle)
    ORV_STORED_FIELD(bool, isCompleted, setIsCompleted)
    ORV_STORED_FIELD(qint64, sortOrder, setSortOrder)
    ORV_STORED_FIELD(qint64, originalEstimateSeconds, setOriginalEstimateSeconds)
    ORV_STORED_FIELD(QDateTime, createdAt, setCreatedAt)
    ORV_STORED_FIELD(QDateTime, updatedAt, setUpdatedAt)
    ORV_STORED_FIELD(std::optional<QDateTime>, completedAt, setCompletedAt)
    IssueTask* task() const;
    void setTask(IssueTask* task);

private:
    friend class Store::EntityBuilder<TaskChecklistItem>;

    Fields m_f;
    // task() reads the link from here, not from m_f.task.
    Store::ToOneSlot m_task;
};
