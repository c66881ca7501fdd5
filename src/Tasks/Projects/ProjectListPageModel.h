// The projects page: one tile per top-level project, in the tree order the window gives, with
// its figures; selecting, pinning and the deletion behind a confirmation. The page keeps
// nothing but the project awaiting that confirmation; selection, creation and deletion are the
// window's (its host's), and a pin is written on the record for the automatic save to store.
#pragma once

#include "Tasks/Projects/ProjectTile.h"

#include <QList>
#include <QObject>

class IssueTask;
class Project;
class ProjectScreenHost;

class ProjectListPageModel final : public QObject {
    Q_OBJECT
public:
    static inline const QString title = QStringLiteral("Projetos");
    static inline const QString creationTitle = QStringLiteral("+ Novo Projeto");
    static inline const QString creationHint =
        QStringLiteral("Abre a barra lateral de criação de projeto");
    static inline const QString deletionTitle = QStringLiteral("Excluir projeto?");
    static inline const QString deletionConfirmTitle = QStringLiteral("Excluir projeto");

    explicit ProjectListPageModel(ProjectScreenHost& host, QObject* parent = nullptr);

    // Every project in tree order, and every task.
    void setInputs(const QList<Project*>& projects, const QList<IssueTask*>& tasks);
    // Reads them from the host's queries now.
    void reload();

    // The projects without a parent, in the order given.
    QList<Project*> rootProjects() const;
    QList<ProjectTile> tiles() const;

    void select(Project* project);
    void togglePin(Project* project);
    void beginCreation();

    void requestDeletion(Project* project);
    Project* projectPendingDeletion() const { return m_pendingDeletion; }
    QString deletionMessage() const;
    void confirmDeletion();
    // Cancelled or dismissed in any way.
    void dismissDeletion();

signals:
    void changed();

private:
    ProjectScreenHost& m_host;
    QList<Project*> m_projects;
    QList<IssueTask*> m_tasks;
    Project* m_pendingDeletion = nullptr;
};
