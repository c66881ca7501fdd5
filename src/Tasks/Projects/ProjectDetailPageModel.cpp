/*
 * Backs a project's page: it keeps a filtered snapshot of the workspace, derives the page's lists
 * from it on request, and carries out the edits. Structural edits follow one path: stage the
 * change through the write gate, record how to reverse it where that applies, then save through
 * saveStructure, which sets or clears the shared message. The project name and the subproject
 * cards keep typed drafts that are written only on commit. Deletions take two steps, a request
 * that stores the record and a confirmation that acts on it.
 */
#include "Tasks/Projects/ProjectDetailPageModel.h"

#include "Commands/NameComparison.h"
#include "Commands/ProjectCommands.h"
#include "Commands/ProjectStructureCommands.h"
#include "Commands/WriteGate.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Common/StableID.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Projects/ProjectRepositoryDisplayName.h"
#include "Model/Projects/ProjectRepositoryInheritance.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/WorkspaceQueries.h"
#include "Tasks/Projects/ProjectEditUndo.h"
#include "Tasks/Projects/ProjectScreenHost.h"
#include "Tasks/Projects/SubprojectEditorModel.h"

#include <QCollator>
#include <algorithm>

namespace {

bool isBelowOrSelf(const IssueTask& task, const Project& project)
{
    // A task counts when the page's project lies on the path of the task's own project, so tasks
    // of nested subprojects are included and tasks without a project are not.
    return task.project() && ProjectStructurePolicy::path(*task.project()).contains(&project);
}

} // namespace

ProjectDetailPageModel::ProjectDetailPageModel(ProjectScreenHost& host, Project& project,
                                               QObject* parent)
    : QObject(parent), m_host(host), m_project(project)
{
}

ProjectDetailPageModel::~ProjectDetailPageModel() = default;

WriteGate& ProjectDetailPageModel::writeGate() const
{
    return m_host.writeGate();
}

QDateTime ProjectDetailPageModel::now() const
{
    return m_host.clock().now();
}

void ProjectDetailPageModel::reload()
{
    // When the host has no queries the page keeps its previous inputs instead of going empty.
    if (const WorkspaceQueries* queries = m_host.queries())
        setInputs({ProjectStructurePolicy::orderedProjects(queries->projects()), queries->tasks(),
                   queries->projectRepositories()});
}

void ProjectDetailPageModel::setInputs(const Inputs& inputs)
{
    m_inputs = inputs;
    m_tasks.clear();
    for (IssueTask* task : inputs.tasks)
        if (isBelowOrSelf(*task, m_project))
            m_tasks.append(task);
    // A record may be deleted elsewhere while its confirmation is open. Dropping it here withdraws
    // the question before it can be answered for something already gone.
    if (m_taskPendingDeletion && m_taskPendingDeletion->isDeleted())
        m_taskPendingDeletion = nullptr;
    if (m_repositoryPendingDeletion && m_repositoryPendingDeletion->isDeleted())
        m_repositoryPendingDeletion = nullptr;
    if (m_subprojectPendingDeletion && m_subprojectPendingDeletion->isDeleted())
        m_subprojectPendingDeletion = nullptr;
    dropStaleCards();
}

QList<ProjectRepository*> ProjectDetailPageModel::ownedRepositories() const
{
    QList<ProjectRepository*> owned;
    // The snapshot can still list records deleted since it was taken, so the deletion check is
    // made at each call.
    for (ProjectRepository* repository : m_inputs.allRepositories)
        if (repository->project() == &m_project && !repository->isDeleted())
            owned.append(repository);
    std::stable_sort(owned.begin(), owned.end(), [](const auto* a, const auto* b) {
        return ProjectStructurePolicy::repositoryOrder(*a, *b);
    });
    return owned;
}

QList<Project*> ProjectDetailPageModel::directSubprojects() const
{
    QList<Project*> children;
    for (Project* project : m_inputs.projects)
        if (project->parent() == &m_project && !project->isDeleted())
            children.append(project);
    QCollator collator;
    // Names that differ only in case compare as equal, and the stable sort then leaves them in the
    // order of the inputs.
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(children.begin(), children.end(), [&](const Project* a, const Project* b) {
        return collator.compare(a->name(), b->name()) < 0;
    });
    return children;
}

QList<IssueTask*> ProjectDetailPageModel::sortedTasks() const
{
    QList<IssueTask*> items = TaskLogic::taskItems(m_tasks);
    std::stable_sort(items.begin(), items.end(), [](const IssueTask* a, const IssueTask* b) {
        // Open tasks come before completed ones, and within each group the newest comes first. An
        // open task from Monday therefore stands above a completed one from Tuesday.
        if (a->isCompleted() != b->isCompleted())
            return !a->isCompleted();
        return a->createdAt() > b->createdAt();
    });
    return items;
}

ProjectDetailPageModel::Summary ProjectDetailPageModel::summary() const
{
    Summary summary;
    qint64 seconds = 0;
    for (const IssueTask* task : TaskLogic::taskItems(m_tasks)) {
        if (task->isCompleted())
            ++summary.completedCount;
        else
            ++summary.openCount;
        // Time is added for open and completed tasks alike, including those of the subprojects.
        seconds += task->actualSeconds();
    }
    summary.trackedTime = TaskLogic::formatDuration(seconds);
    return summary;
}

QList<Project*> ProjectDetailPageModel::transferTargets() const
{
    QList<Project*> targets;
    for (Project* project : m_inputs.projects)
        if (!project->parent() && project != &m_project && !project->isDeleted())
            targets.append(project);
    return targets;
}

QString ProjectDetailPageModel::taskPath(const IssueTask& task) const
{
    // The path is empty for tasks directly in this project, so only tasks from further down carry
    // one.
    if (!task.project() || task.project() == &m_project)
        return {};
    return ProjectStructurePolicy::displayPath(*task.project());
}

QString ProjectDetailPageModel::nameFieldText() const
{
    // Without a draft the stored name shows through, including a rename made elsewhere. A draft
    // cleared to nothing is still a draft and shows as an empty field.
    return m_projectNameDraft.value_or(m_project.name());
}

void ProjectDetailPageModel::setProjectNameDraft(const QString& text)
{
    m_projectNameDraft = text;
}

// The rename alone is put back when its save fails; nothing else is rolled back.
void ProjectDetailPageModel::commitProjectName()
{
    // No draft means nothing was typed since the last successful commit, so calling this
    // repeatedly costs no write.
    if (!m_projectNameDraft || m_project.isDeleted())
        return;
    WriteGate& gate = writeGate();
    if (!gate.permit())
        return;
    const QString typed = *m_projectNameDraft;
    // Name and update time are read before the command runs, because it may overwrite both and the
    // failure branch needs the old ones.
    const QString oldName = m_project.name();
    const QDateTime oldUpdatedAt = m_project.updatedAt();
    if (!IssueCommands::updateProjectName(m_project, typed, m_inputs.projects, now())) {
        // The draft survives a refusal, so the field goes on showing what was typed next to the
        // message.
        m_projectNameMessage = typed.trimmed().isEmpty() ? emptyNameMessage : takenNameMessage;
        emit changed();
        return;
    }
    // On failure the record returns to its old name but the draft stays, which lets a later commit
    // try the same text again. Only a successful save ends the draft.
    if (const std::optional<QString> failure = gate.saveReportingInline()) {
        m_project.setName(oldName);
        m_project.setUpdatedAt(oldUpdatedAt);
        m_projectNameMessage = nameSaveFailedPrefix + *failure;
    } else {
        m_projectNameDraft.reset();
        m_projectNameMessage.reset();
    }
    emit changed();
}

// Plain edits: written on the record, kept by the store's automatic save.
void ProjectDetailPageModel::setDetail(const QString& detail)
{
    // The comparison comes first, so an unchanged text neither asks the gate for permission nor
    // touches the update time.
    if (detail == m_project.detail() || !writeGate().permit())
        return;
    m_project.setDetail(detail);
    m_project.setUpdatedAt(now());
}

void ProjectDetailPageModel::setColorName(const QString& colorName)
{
    if (colorName == m_project.colorName() || !writeGate().permit())
        return;
    m_project.setColorName(colorName);
    m_project.setUpdatedAt(now());
    emit changed();
}

void ProjectDetailPageModel::beginSubprojectCreation()
{
    m_isCreatingSubproject = true;
    emit changed();
}

void ProjectDetailPageModel::cancelSubprojectCreation()
{
    // Also run at the end of a creation, so the form opens empty and blue the next time.
    m_isCreatingSubproject = false;
    m_newSubprojectName.clear();
    m_newSubprojectRepositoryURL.clear();
    m_newSubprojectColor = QStringLiteral("blue");
    emit changed();
}

void ProjectDetailPageModel::setNewSubprojectName(const QString& name)
{
    if (m_newSubprojectName == name)
        return;
    m_newSubprojectName = name;
    emit changed();
}

void ProjectDetailPageModel::setNewSubprojectColor(const QString& colorName)
{
    m_newSubprojectColor = colorName;
    emit changed();
}

void ProjectDetailPageModel::setNewSubprojectRepositoryURL(const QString& url)
{
    m_newSubprojectRepositoryURL = url;
}

bool ProjectDetailPageModel::canCreateSubproject() const
{
    return !m_newSubprojectName.trimmed().isEmpty();
}

// A new child at sort order 0, using only its own repositories. The four-level limit of the
// project rules holds here as it does for every other way a project is made.
void ProjectDetailPageModel::createSubproject()
{
    if (!canCreateSubproject())
        return;
    const QString name = m_newSubprojectName.trimmed();
    // Only direct children are compared, so the same name may exist elsewhere in the tree. The
    // trimmed name is used both for this check and for the record.
    const QList<Project*> siblings = directSubprojects();
    if (std::any_of(siblings.cbegin(), siblings.cend(),
                    [&](const Project* p) { return IssueCommands::sameName(p->name(), name); })) {
        setStructureMessage(subprojectTakenMessage);
        return;
    }
    // Checked before anything is staged, so a refusal leaves no record behind and the typed values
    // stay in the form.
    if (!ProjectStructurePolicy::canHaveSubprojects(m_project)) {
        setStructureMessage(ProjectStructurePolicy::depthLimitMessage);
        return;
    }
    const QDateTime stamp = now();
    Project::Fields fields;
    fields.stableID = newStableID();
    fields.name = name;
    fields.colorName = m_newSubprojectColor;
    fields.sortOrder = 0;
    fields.repositoryInheritanceRawValue = rawValue(ProjectRepositoryInheritance::ownOnly);
    fields.parent = &m_project;
    fields.createdAt = stamp;
    fields.updatedAt = stamp;
    ProjectEditUndo undo;
    const QString url = m_newSubprojectRepositoryURL.trimmed();
    if (!writeGate().stage([&](Store::ModelContext& store) {
            Project* made = store.insert(std::make_unique<Project>(fields));
            // Registered as soon as the child exists, so that a failed save can take it out again.
            undo.removeInserted(made);
            // The repository is optional: a blank address creates the subproject alone.
            if (!url.isEmpty())
                ProjectStructureCommands::insertRepository(
                    QString(), url, *made, m_inputs.allRepositories, store, newStableID(), stamp);
        }))
        return;
    saveStructure(undo);
    cancelSubprojectCreation();
}

// Creates the editor on first use and returns the same one afterwards, so a name typed in a card
// survives a redraw. The map owns the editors through pointers, which keeps a returned reference
// valid while other cards are added, until dropStaleCards removes that card.
SubprojectEditorModel& ProjectDetailPageModel::card(Project& subproject)
{
    auto& slot = m_cards[&subproject];
    if (!slot)
        slot = std::make_unique<SubprojectEditorModel>(*this, subproject);
    return *slot;
}

// A card whose subproject moved away or went commits its typed name as it leaves.
void ProjectDetailPageModel::dropStaleCards()
{
    for (auto it = m_cards.begin(); it != m_cards.end();) {
        Project* subproject = it->first;
        if (!subproject->isDeleted() && subproject->parent() == &m_project) {
            ++it;
            continue;
        }
        // Ownership moves to a local before the entry is erased, because erasing it would
        // otherwise destroy the card before its name is committed. The erase also supplies the
        // next position for the loop.
        const std::unique_ptr<SubprojectEditorModel> gone = std::move(it->second);
        it = m_cards.erase(it);
        gone->commitName();
    }
}

void ProjectDetailPageModel::setNewRepositoryName(const QString& name)
{
    m_newRepositoryName = name;
}

void ProjectDetailPageModel::setNewRepositoryURL(const QString& url)
{
    if (m_newRepositoryURL == url)
        return;
    m_newRepositoryURL = url;
    emit changed();
}

bool ProjectDetailPageModel::canAddRepository() const
{
    return !m_newRepositoryURL.trimmed().isEmpty();
}

void ProjectDetailPageModel::addRepository()
{
    if (!canAddRepository())
        return;
    ProjectEditUndo undo;
    // The project's state has to be kept before staging, since the insertion is given the project
    // and may change it.
    undo.keepProject(m_project);
    ProjectRepository* added = nullptr;
    if (!writeGate().stage([&](Store::ModelContext& store) {
            added = ProjectStructureCommands::insertRepository(
                m_newRepositoryName, m_newRepositoryURL, m_project, m_inputs.allRepositories, store,
                newStableID(), now());
        }))
        return;
    // Staging can succeed while the insertion itself declines and returns null. There is then
    // nothing to save, and both fields keep their text for correction.
    if (!added) {
        setStructureMessage(repositoryRefusedMessage);
        return;
    }
    undo.removeInserted(added);
    m_newRepositoryName.clear();
    m_newRepositoryURL.clear();
    saveStructure(undo);
}

// A refused move (past either end) says nothing.
void ProjectDetailPageModel::moveRepository(ProjectRepository* repository, int direction)
{
    WriteGate& gate = writeGate();
    if (!repository || !gate.permit())
        return;
    ProjectEditUndo undo;
    undo.keepProject(m_project);
    // All the owned repositories are kept, not just the moved one, because a move can change the
    // order values of its neighbours too.
    undo.keepRepositories(ownedRepositories());
    if (ProjectStructureCommands::moveRepository(*repository, direction, m_inputs.allRepositories,
                                                 now()))
        saveStructure(undo);
}

// The common last step of the structural edits. The undo is handed to the gate to run on the store
// if the save fails; an empty one reverses nothing. Success also clears a message left by an
// earlier refusal, and both outcomes emit the change signal.
bool ProjectDetailPageModel::saveStructure(const ProjectEditUndo& undo)
{
    if (const std::optional<QString> failure =
            writeGate().saveReportingInline([&undo](Store::ModelContext& store) { undo(store); })) {
        setStructureMessage(structureSaveFailedPrefix + *failure);
        return false;
    }
    m_structureMessage.reset();
    emit changed();
    return true;
}

void ProjectDetailPageModel::setStructureMessage(const QString& message)
{
    m_structureMessage = message;
    emit changed();
}

void ProjectDetailPageModel::requestTaskDeletion(IssueTask* task)
{
    m_taskPendingDeletion = task;
    emit changed();
}

// The window deletes the task; the page only hands it the confirmed one.
void ProjectDetailPageModel::confirmTaskDeletion()
{
    // The pending task is cleared before the host is called, so a reload set off by the deletion,
    // or a second confirmation, finds nothing left to confirm.
    IssueTask* task = std::exchange(m_taskPendingDeletion, nullptr);
    if (task)
        m_host.deleteTask(task);
    emit changed();
}

void ProjectDetailPageModel::requestRepositoryRemoval(ProjectRepository* repository)
{
    m_repositoryPendingDeletion = repository;
    emit changed();
}

QString ProjectDetailPageModel::repositoryRemovalMessage() const
{
    if (!m_repositoryPendingDeletion)
        return {};
    return QStringLiteral("As tarefas ligadas a ") + displayName(*m_repositoryPendingDeletion) +
           QStringLiteral(
               " manterão branch, pull request e commit, mas ficarão sem repositório selecionado.");
}

void ProjectDetailPageModel::confirmRepositoryRemoval()
{
    ProjectRepository* repository = std::exchange(m_repositoryPendingDeletion, nullptr);
    // The repository may have been deleted between the request and the confirmation, in which case
    // the question simply closes.
    if (repository && !repository->isDeleted())
        removeRepository(*repository);
    emit changed();
}

// A deletion is not undone when its save fails: it stays pending for the automatic save.
void ProjectDetailPageModel::removeRepository(ProjectRepository& repository)
{
    // The gate's result tells whether the change was staged at all, this flag whether the rules
    // accepted the deletion. Only the second case sets the refusal message here.
    bool deleted = false;
    if (!writeGate().stage([&](Store::ModelContext& store) {
            deleted = ProjectStructureCommands::deleteRepository(
                repository, m_inputs.allRepositories, store, now());
        }))
        return;
    if (!deleted) {
        setStructureMessage(repositoryRemovalRefusedMessage);
        return;
    }
    saveStructure({});
}

void ProjectDetailPageModel::requestSubprojectDeletion(Project* subproject)
{
    m_subprojectPendingDeletion = subproject;
    emit changed();
}

QString ProjectDetailPageModel::subprojectDeletionMessage() const
{
    if (!m_subprojectPendingDeletion)
        return {};
    return QStringLiteral("O subprojeto “") + m_subprojectPendingDeletion->name() +
           QStringLiteral(
               "” e seus repositórios serão removidos. As tarefas permanecem no Orv-Velmo sem esse projeto.");
}

void ProjectDetailPageModel::confirmSubprojectDeletion()
{
    Project* subproject = std::exchange(m_subprojectPendingDeletion, nullptr);
    bool deleted = false;
    if (subproject && !subproject->isDeleted() &&
        writeGate().stage([&](Store::ModelContext& store) {
            // The page's tasks cover everything at or below this project, so those of the
            // subproject are among the ones passed to the command.
            deleted = IssueCommands::deleteProject(*subproject, m_tasks, store, now());
        })) {
        if (deleted)
            saveStructure({});
        else
            setStructureMessage(subprojectDeletionRefusedMessage);
    }
    // Emitted even when nothing was deleted, since the pending record was cleared above and the
    // open question has to disappear.
    emit changed();
}

void ProjectDetailPageModel::dismissConfirmation()
{
    m_taskPendingDeletion = nullptr;
    m_repositoryPendingDeletion = nullptr;
    m_subprojectPendingDeletion = nullptr;
    emit changed();
}

void ProjectDetailPageModel::leave()
{
    // Typed names are otherwise just drafts and the destructor does not commit them, so this has
    // to run while the page and its cards still exist. The page's own name goes first, then that
    // of each card created so far.
    commitProjectName();
    for (auto& [subproject, card] : m_cards)
        card->commitName();
}

#include "moc_ProjectDetailPageModel.cpp"
