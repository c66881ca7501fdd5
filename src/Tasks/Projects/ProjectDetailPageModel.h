// The detail of one project: its name (committed on Return, on leaving the field and on leaving
// the page), description and colour, its subprojects (each edited by its own card), its own
// repositories, a summary and its tasks, with the confirmations of the destructive actions.
// Every change asks the host's write gate first. A structural change (repositories,
// subprojects) is saved at once; when that save fails, only that change is undone and its
// failure is shown at the end of the repositories, the other pending edits left alone. The
// page's state lives as long as the page shows one project.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <optional>

class IssueTask;
class Project;
class ProjectEditUndo;
class ProjectRepository;
class ProjectScreenHost;
class SubprojectEditorModel;
class WriteGate;

class ProjectDetailPageModel final : public QObject {
    Q_OBJECT
public:
    struct Inputs {
        // Every project, in tree order.
        QList<Project*> projects;
        // Every task; the page keeps those of its project and of the projects below it.
        QList<IssueTask*> tasks;
        QList<ProjectRepository*> allRepositories;
    };
    struct Summary {
        int openCount = 0;
        int completedCount = 0;
        QString trackedTime;
    };

    static inline const QString emptyNameMessage =
        QStringLiteral("Informe um nome para o projeto.");
    static inline const QString takenNameMessage =
        QStringLiteral("Já existe um projeto com esse nome neste nível.");
    static inline const QString nameSaveFailedPrefix =
        QStringLiteral("Não foi possível salvar o nome: ");
    static inline const QString repositoryRefusedMessage =
        QStringLiteral("Informe uma URL nova para este projeto.");
    static inline const QString repositoryRemovalRefusedMessage =
        QStringLiteral("Não foi possível remover o repositório.");
    static inline const QString subprojectTakenMessage =
        QStringLiteral("Já existe um subprojeto com esse nome neste projeto.");
    static inline const QString subprojectDeletionRefusedMessage =
        QStringLiteral("Não foi possível excluir o subprojeto sem arriscar referências locais.");
    static inline const QString structureSaveFailedPrefix =
        QStringLiteral("Não foi possível salvar a estrutura: ");
    static inline const QString repositoryURLMissingReason =
        QStringLiteral("Informe a URL do repositório");

    ProjectDetailPageModel(ProjectScreenHost& host, Project& project, QObject* parent = nullptr);
    ~ProjectDetailPageModel() override;

    Project& project() const { return m_project; }
    WriteGate& writeGate() const;
    // The window's clock, which every edit is stamped with.
    QDateTime now() const;
    void setInputs(const Inputs& inputs);
    // Reads them from the host's queries now.
    void reload();
    const Inputs& inputs() const { return m_inputs; }
    // The tasks of the project and of its descendants.
    const QList<IssueTask*>& tasks() const { return m_tasks; }

    // Derived anew from the inputs.
    QList<ProjectRepository*> ownedRepositories() const;
    QList<Project*> directSubprojects() const;
    QList<IssueTask*> sortedTasks() const;
    Summary summary() const;
    // The top-level projects but this one, offered to the cards as new parents.
    QList<Project*> transferTargets() const;
    // A task of a project below this one shows that project's path; one of this project, none.
    QString taskPath(const IssueTask& task) const;

    // The name field: the typed name while it is not committed, else the stored one.
    QString nameFieldText() const;
    void setProjectNameDraft(const QString& text);
    const std::optional<QString>& projectNameMessage() const { return m_projectNameMessage; }
    void commitProjectName();
    void setDetail(const QString& detail);
    void setColorName(const QString& colorName);

    // The subprojects' creation form.
    bool isCreatingSubproject() const { return m_isCreatingSubproject; }
    void beginSubprojectCreation();
    void cancelSubprojectCreation();
    const QString& newSubprojectName() const { return m_newSubprojectName; }
    const QString& newSubprojectColor() const { return m_newSubprojectColor; }
    const QString& newSubprojectRepositoryURL() const { return m_newSubprojectRepositoryURL; }
    void setNewSubprojectName(const QString& name);
    void setNewSubprojectColor(const QString& colorName);
    void setNewSubprojectRepositoryURL(const QString& url);
    bool canCreateSubproject() const;
    void createSubproject();
    // The card of a direct subproject, made on first use and kept while it stays one.
    SubprojectEditorModel& card(Project& subproject);

    // The add-repository form.
    const QString& newRepositoryName() const { return m_newRepositoryName; }
    const QString& newRepositoryURL() const { return m_newRepositoryURL; }
    void setNewRepositoryName(const QString& name);
    void setNewRepositoryURL(const QString& url);
    bool canAddRepository() const;
    void addRepository();
    void moveRepository(ProjectRepository* repository, int direction);

    const std::optional<QString>& structureMessage() const { return m_structureMessage; }
    // Saves a structural change; on failure undoes `undo` alone and says why. The cards save
    // through it too.
    bool saveStructure(const ProjectEditUndo& undo);

    // The three confirmations; closing one in any way clears what it waits on.
    void requestTaskDeletion(IssueTask* task);
    IssueTask* taskPendingDeletion() const { return m_taskPendingDeletion; }
    void confirmTaskDeletion();
    void requestRepositoryRemoval(ProjectRepository* repository);
    ProjectRepository* repositoryPendingDeletion() const { return m_repositoryPendingDeletion; }
    QString repositoryRemovalMessage() const;
    void confirmRepositoryRemoval();
    void requestSubprojectDeletion(Project* subproject);
    Project* subprojectPendingDeletion() const { return m_subprojectPendingDeletion; }
    QString subprojectDeletionMessage() const;
    void confirmSubprojectDeletion();
    void dismissConfirmation();

    // The page leaves the screen: the typed names are committed.
    void leave();

signals:
    void changed();

private:
    void setStructureMessage(const QString& message);
    void removeRepository(ProjectRepository& repository);
    void dropStaleCards();

    ProjectScreenHost& m_host;
    Project& m_project;
    Inputs m_inputs;
    QList<IssueTask*> m_tasks;
    std::optional<QString> m_projectNameDraft;
    std::optional<QString> m_projectNameMessage;
    QString m_newRepositoryName;
    QString m_newRepositoryURL;
    std::optional<QString> m_structureMessage;
    bool m_isCreatingSubproject = false;
    QString m_newSubprojectName;
    QString m_newSubprojectColor = QStringLiteral("blue");
    QString m_newSubprojectRepositoryURL;
    IssueTask* m_taskPendingDeletion = nullptr;
    ProjectRepository* m_repositoryPendingDeletion = nullptr;
    Project* m_subprojectPendingDeletion = nullptr;
    std::map<Project*, std::unique_ptr<SubprojectEditorModel>> m_cards;
};
