// The mark of a manual timer running on a task: it exists only while the timer runs. The
// timer commands create and delete it; nothing else changes it.
#pragma once

#include "Platform/Store/PersistentModel.h"

#include <QDateTime>

class IssueTask;
class Project;

class ActiveTaskSession final : public Store::PersistentModel {
public:
    struct Fields {
        QDateTime startedAt; // the insertion instant when left invalid
        IssueTask* task = nullptr;
        Project* project = nullptr;
        QDateTime createdAt = startedAt;
        QDateTime updatedAt = startedAt;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    void stampInsertion(const QDateTime& now) override
    {
        stampUnset(now, {&m_f.startedAt, &m_f.createdAt, &m_f.updatedAt});
    }

    ActiveTaskSession() : ActiveTaskSession(Fields{}) {}
    explicit ActiveTaskSession(const Fields& fields);
    ActiveTaskSession(const QDateTime& startedAt, IssueTask* task, Project* project,
                      const QDateTime& createdAt, const QDateTime& updatedAt);

    ORV_STORED_FIELD(QDateTime, startedAt, setStartedAt)
    ORV_STORED_FIELD(QDateTime, createdAt, setCreatedAt)
    ORV_STORED_FIELD(QDateTime, updatedAt, setUpdatedAt)

    // References without inverse: tasks and projects keep no list of their sessions.
    IssueTask* task() const;
    void setTask(IssueTask* task);
    Project* project() const;
    void setProject(Project* project);

private:
    friend class Store::EntityBuilder<ActiveTaskSession>;

    Fields m_f;
    Store::ToOneSlot m_task;
    Store::ToOneSlot m_project;
};
