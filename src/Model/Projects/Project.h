// The persistent record of one project: a node of the project tree (at most four levels,
// kept by the structure rules), with its own repositories, its tasks and the rule actions
// that name it. Ordering, depth and availability rules live in ProjectStructurePolicy.
#pragma once

#include "Model/Projects/ProjectRepositoryInheritance.h"
#include "Platform/Store/PersistentModel.h"

#include <QDateTime>

class IssueTask;
class ProjectRepository;
class RuleAction;

class Project final : public Store::PersistentModel {
public:
    struct Fields {
        QString stableID;
        QString name;
        QString detail;
        QString colorName;
        bool isPinned = false;
        qint64 sortOrder = 0;
        ProjectRepositoryInheritance repositoryInheritance =
            ProjectRepositoryInheritance::inheritFromAncestors;
        QString repositoryURL;
        Project* parent = nullptr;
        QDateTime createdAt;
        QDateTime updatedAt;
    };

    static const Store::EntityDescription& entity();
    const Store::EntityDescription& entityDescription() const override { return entity(); }

    Project();
    // Stores every value unchanged, without trimming or checking.
    explicit Project(const Fields& fields);

    QString stableID() const { return m_stableID; }
    void setStableID(const QString& v) { assign(m_stableID, v); }
    QString name() const { return m_name; }
    void setName(const QString& v) { assign(m_name, v); }
    QString detail() const { return m_detail; }
    void setDetail(const QString& v) { assign(m_detail, v); }
    QString colorName() const { return m_colorName; }
    void setColorName(const QString& v) { assign(m_colorName, v); }
    bool isPinned() const { return m_isPinned; }
    void setIsPinned(bool v) { assign(m_isPinned, v); }
    qint64 sortOrder() const { return m_sortOrder; }
    void setSortOrder(qint64 v) { assign(m_sortOrder, v); }
    QString repositoryInheritanceRawValue() const { return m_repositoryInheritanceRawValue; }
    void setRepositoryInheritanceRawValue(const QString& v) { assign(m_repositoryInheritanceRawValue, v); }
    QString repositoryURL() const { return m_repositoryURL; }
    void setRepositoryURL(const QString& v) { assign(m_repositoryURL, v); }
    QDateTime createdAt() const { return m_createdAt; }
    void setCreatedAt(const QDateTime& v) { assign(m_createdAt, v); }
    QDateTime updatedAt() const { return m_updatedAt; }
    void setUpdatedAt(const QDateTime& v) { assign(m_updatedAt, v); }

    // Only the exact raw value "ownOnly" reads as ownOnly.
    ProjectRepositoryInheritance repositoryInheritance() const;

    Project* parent() const { return related<Project>(m_parent); }
    void setParent(Project* v) { setRelated(m_parent, v); }
    QList<Project*> children() const { return relatedList<Project>(m_children); }
    QList<ProjectRepository*> repositories() const;
    QList<IssueTask*> tasks() const;
    QList<RuleAction*> ruleActions() const;

private:
    QString m_stableID;
    QString m_name;
    QString m_detail;
    QString m_colorName = QStringLiteral("blue");
    bool m_isPinned = false;
    qint64 m_sortOrder = 0;
    QString m_repositoryInheritanceRawValue = QStringLiteral("inheritFromAncestors");
    QString m_repositoryURL;
    QDateTime m_createdAt = QDateTime::currentDateTimeUtc();
    QDateTime m_updatedAt = m_createdAt;
    Store::ToManySlot m_children;
    Store::ToOneSlot m_parent;
    Store::ToManySlot m_repositories;
    Store::ToManySlot m_tasks;
    Store::ToManySlot m_ruleActions;
};
