// One code repository of a project; tasks may link to it.
#pragma once

#include "Platform/Store/PersistentModel.h"

#include <QDateTime>

class IssueTask;
class Project;

class ProjectRepository final : public Store::PersistentModel {
public:
    struct Fields {
        QString stableID;
        QString name;
        QString remoteURL;
        qint64 sortOrder = 0;
        Project* project = nullptr;
        QDateTime createdAt;
        QDateTime updatedAt;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    ProjectRepository();
    explicit ProjectRepository(const Fields& fields);

    QString stableID() const { return m_stableID; }
    void setStableID(const QString& v) { assign(m_stableID, v); }
    QString name() const { return m_name; }
    void setName(const QString& v) { assign(m_name, v); }
    QString remoteURL() const { return m_remoteURL; }
    void setRemoteURL(const QString& v) { assign(m_remoteURL, v); }
    qint64 sortOrder() const { return m_sortOrder; }
    void setSortOrder(qint64 v) { assign(m_sortOrder, v); }
    QDateTime createdAt() const { return m_createdAt; }
    void setCreatedAt(const QDateTime& v) { assign(m_createdAt, v); }
    QDateTime updatedAt() const { return m_updatedAt; }
    void setUpdatedAt(const QDateTime& v) { assign(m_updatedAt, v); }

    Project* project() const;
    void setProject(Project* project);
    QList<IssueTask*> tasks() const;

private:
    QString m_stableID;
    QString m_name;
    QString m_remoteURL;
    qint64 m_sortOrder = 0;
    Store::ToOneSlot m_project;
    Store::ToManySlot m_tasks;
    QDateTime m_createdAt = QDateTime::currentDateTimeUtc();
    QDateTime m_updatedAt = m_createdAt;
};
