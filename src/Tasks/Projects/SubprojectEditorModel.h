// The card that edits one direct subproject on its parent's detail: its name (unique among its
// siblings, committed on Return, on leaving the field and when the card goes), its colour, a
// move under another top-level project, and its own repository URLs. A rename saves and, when
// the save fails, puts the old name back; every other change is saved by the page, which then
// undoes only that change. Deleting the subproject is the page's, behind its confirmation.
#pragma once

#include <QList>
#include <QString>
#include <optional>

class IssueTask;
class Project;
class ProjectDetailPageModel;
class ProjectRepository;

class SubprojectEditorModel {
public:
    static inline const QString namePlaceholder = QStringLiteral("Nome do subprojeto");
    static inline const QString emptyNameMessage =
        QStringLiteral("Informe um nome para o subprojeto.");
    static inline const QString takenNameMessage =
        QStringLiteral("Já existe um subprojeto com esse nome neste nível.");
    static inline const QString nameSaveFailedPrefix =
        QStringLiteral("Não foi possível salvar o nome: ");
    static inline const QString noTransferTarget =
        QStringLiteral("Nenhum outro projeto disponível");
    static inline const QString noRepository = QStringLiteral("Nenhum repositório associado.");

    SubprojectEditorModel(ProjectDetailPageModel& page, Project& subproject);

    Project& subproject() const { return m_subproject; }
    // The subproject's own repositories, in repository order.
    QList<ProjectRepository*> repositories() const;
    QList<Project*> transferTargets() const;

    QString nameFieldText() const;
    void setNameDraft(const QString& text);
    const std::optional<QString>& nameMessage() const { return m_nameMessage; }
    void commitName();

    void chooseColor(const QString& colorName);
    // Does nothing when the tree rules refuse the new parent.
    void moveTo(Project* target);
    void requestDelete();

    const QString& newRepositoryURL() const { return m_newRepositoryURL; }
    void setNewRepositoryURL(const QString& url) { m_newRepositoryURL = url; }
    bool canAddRepository() const;
    // A refused URL changes nothing and says nothing; the field keeps its text.
    void addRepository();
    void requestRepositoryRemoval(ProjectRepository* repository);
    ProjectRepository* repositoryPendingDeletion() const { return m_repositoryPendingDeletion; }
    // Through the repository commands, so the subproject's mirrored URL follows.
    void confirmRepositoryRemoval();
    void dismissRepositoryRemoval();

private:
    ProjectDetailPageModel& m_page;
    Project& m_subproject;
    std::optional<QString> m_nameDraft;
    std::optional<QString> m_nameMessage;
    QString m_newRepositoryURL;
    ProjectRepository* m_repositoryPendingDeletion = nullptr;
};
