// One code repository of a project; tasks may link to it.
#pragma once

#include "Model/Common/StableID.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>

class IssueTask;
class Project;

class ProjectRepository final : public Store::PersistentModel {
public:
    struct Fields {
        // Made anew for each Fields that doesn't set it; two records built from copies of one
        // Fields share the same ID.
        QString stableID = newStableID();
        QString name;
        QString remoteURL;
        qint64 sortOrder = 0;
        // Only an input to the constructor; setProject changes the slot and not this pointer.
        Project* project = nullptr;
        QDateTime createdAt; // the insertion instant when left invalid
        // Follows a createdAt given in the same initialiser, but not one assigned afterwards.
        QDateTime updatedAt = createdAt;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    void stampInsertion(const QDateTime& now) override
    {
        stampUnset(now, {&m_f.createdAt, &m_f.updatedAt});
    }

    ProjectRepository() : ProjectRepository(Fields{}) {}
    // Naming stableID here keeps its default initialiser from running, so no ID is generated for a
    // record about to be filled from a row.
    explicit ProjectRepository(Store::RowDecoding) : m_f{.stableID = QString()} {}
    explicit ProjectRepository(const Fields& fields);

    ORV_STORED_FIELD(QString, stableID, setStableID)
    ORV_STORED_FIELD(QString, name, setName)
    ORV_STORED_FIELD(QString, remoteURL, setRemoteURL)
    ORV_STORED_FIELD(qint64, sortOrder, setSortOrder)
    ORV_STORED_FIELD(QDateTime, createdAt, setCreatedAt)
    ORV_STORED_FIELD(QDateTime, updatedAt, setUpdatedAt)

    Project* project() const;
    void setProject(Project* project);
    QList<IssueTask*> tasks() const;

private:
    // The description's field pointers are relative to Fields, so reaching them from a record
    // takes the private m_f.
    friend class Store::EntityBuilder<ProjectRepository>;

    Fields m_f;
    Store::ToOneSlot m_project;
    Store::ToManySlot m_tasks;
};
