// The mark of a manual timer running on a task: it exists only while the timer runs. The
// timer commands create and delete it; nothing else changes it.
#pragma once

#include "Platform/Store/PersistentModel.h"

#include <QDateTime>

class IssueTask;
class Project;

class ActiveTaskSession final : public Store::PersistentModel {
public:
    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    ActiveTaskSession() = default;
    ActiveTaskSession(const QDateTime& startedAt, IssueTask* task, Project* project,
                      const QDateTime& createdAt, const QDateTime& updatedAt);

    QDateTime startedAt() const { return m_startedAt; }
    void setStartedAt(const QDateTime& v) { assign(m_startedAt, v); }
    QDateTime createdAt() const { return m_createdAt; }
    void setCreatedAt(const QDateTime& v) { assign(m_createdAt, v); }
    QDateTime updatedAt() const { return m_updatedAt; }
    void setUpdatedAt(const QDateTime& v) { assign(m_updatedAt, v); }

    // References without inverse: tasks and projects keep no list of their sessions.
    IssueTask* task() const;
    void setTask(IssueTask* task);
    Project* project() const;
    void setProject(Project* project);

private:
    QDateTime m_startedAt = QDateTime::currentDateTimeUtc();
    Store::ToOneSlot m_task;
    Store::ToOneSlot m_project;
    QDateTime m_createdAt = m_startedAt;
    QDateTime m_updatedAt = m_startedAt;
};
