// The persistent record of one project: a node of the project tree (at most four levels,
// kept by the structure rules), with its own repositories, its tasks and the rule actions
// that name it. Ordering, depth and availability rules live in ProjectStructurePolicy.
#pragma once

#include "Model/Common/StableID.h"
#include "Model/Projects/ProjectRepositoryInheritance.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>

class IssueTask;
class ProjectRepository;
class RuleAction;

class Project final : public Store::PersistentModel {
public:
    // The raw string of a new project's repository inheritance.
    static QString defaultRepositoryInheritanceRawValue();

    struct Fields {
        QString stableID = newStableID();
        QString name;
        QString detail;
        QString colorName = QStringLiteral("blue");
        bool isPinned = false;
        qint64 sortOrder = 0;
        QString repositoryInheritanceRawValue = defaultRepositoryInheritanceRawValue();
        QString repositoryURL;
        Project* parent = nullptr;
        QDateTime createdAt; // the insertion instant when left invalid
        QDateTime updatedAt = createdAt;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }
    void stampInsertion(const QDateTime& now) override
    {
        stampUnset(now, {&m_f.createdAt, &m_f.updatedAt});
    }

    Project() : Project(Fields{}) {}
    explicit Project(Store::RowDecoding) : m_f{.stableID = QString()} {}
    // Stores every value unchanged, without trimming or checking.
    explicit Project(const Fields& fields);

    ORV_STORED_FIELD(QString, stableID, setStableID)
    ORV_STORED_FIELD(QString, name, setName)
    ORV_STORED_FIELD(QString, detail, setDetail)
    ORV_STORED_FIELD(QString, colorName, setColorName)
    ORV_STORED_FIELD(bool, isPinned, setIsPinned)
    ORV_STORED_FIELD(qint64, sortOrder, setSortOrder)
    ORV_STORED_FIELD(QString, repositoryInheritanceRawValue, setRepositoryInheritanceRawValue)
    ORV_STORED_FIELD(QString, repositoryURL, setRepositoryURL)
    ORV_STORED_FIELD(QDateTime, createdAt, setCreatedAt)
    ORV_STORED_FIELD(QDateTime, updatedAt, setUpdatedAt)

    // Only the exact raw value "ownOnly" reads as ownOnly.
    ProjectRepositoryInheritance repositoryInheritance() const;

    Project* parent() const { return related<Project>(m_parent); }
    void setParent(Project* v) { setRelated(m_parent, v); }
    QList<Project*> children() const { return relatedList<Project>(m_children); }
    QList<ProjectRepository*> repositories() const;
    QList<IssueTask*> tasks() const;
    QList<RuleAction*> ruleActions() const;

private:
    friend class Store::EntityBuilder<Project>;

    Fields m_f;
    Store::ToManySlot m_children;
    Store::ToOneSlot m_parent;
    Store::ToManySlot m_repositories;
    Store::ToManySlot m_tasks;
    Store::ToManySlot m_ruleActions;
};
