/*
 * Edits one direct subproject from its card on the parent project's page. Inputs, tasks, write
 * gate and clock all come from the page, and updates are announced through the page's changed
 * signal, so the card holds only drafts, its name message and a pending removal. A name is saved
 * here and its failure shown on the card; colour, parent and repository changes go through the
 * page's saveStructure with an undo whose old values were captured before the edit.
 */
#include "Tasks/Projects/SubprojectEditorModel.h"

#include "Commands/ProjectCommands.h"
#include "Commands/ProjectStructureCommands.h"
#include "Commands/WriteGate.h"
#include "Model/Common/StableID.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Store/ModelContext.h"
#include "Tasks/Projects/ProjectDetailPageModel.h"
#include "Tasks/Projects/ProjectEditUndo.h"

#include <algorithm>

namespace {

QDateTime nowOf(const ProjectDetailPageModel& page)
{
    return page.now();
}

// The tasks whose repository link a move of the subproject may clear.
QList<IssueTask*> tasksBelow(const Project& subproject, const QList<IssueTask*>& tasks)
{
    // The path of a task's project includes that project, so tasks of the subproject itself are
    // kept along with those of deeper projects.
    QList<IssueTask*> below;
    for (IssueTask* task : tasks)
        if (task->project() && ProjectStructurePolicy::path(*task->project()).contains(&subproject))
            below.append(task);
    return below;
}

} // namespace

SubprojectEditorModel::SubprojectEditorModel(ProjectDetailPageModel& page, Project& subproject)
    : m_page(page), m_subproject(subproject)
{
}

QList<ProjectRepository*> SubprojectEditorModel::repositories() const
{
    QList<ProjectRepository*> owned;
    // The page's list can still hold a repository deleted since the last setInputs, hence the
    // isDeleted test. The stable sort leaves repositories that compare equal in the list's order.
    for (ProjectRepository* repository : m_page.inputs().allRepositories)
        if (repository->project() == &m_subproject && !repository->isDeleted())
            owned.append(repository);
    std::stable_sort(owned.begin(), owned.end(), [](const auto* a, const auto* b) {
        return ProjectStructurePolicy::repositoryOrder(*a, *b);
    });
    return owned;
}

QList<Project*> SubprojectEditorModel::transferTargets() const
{
    return m_page.transferTargets();
}

QString SubprojectEditorModel::nameFieldText() const
{
    // An emptied field is still a draft, so it shows as empty and does not fall back to the stored
    // name.
    return m_nameDraft.value_or(m_subproject.name());
}

void SubprojectEditorModel::setNameDraft(const QString& text)
{
    m_nameDraft = text;
}

void SubprojectEditorModel::commitName()
{
    // Without a draft there is nothing to commit, so a second commit after a successful one does
    // nothing. A refused permit keeps the draft for a later attempt.
    if (!m_nameDraft || m_subproject.isDeleted())
        return;
    WriteGate& gate = m_page.writeGate();
    if (!gate.permit())
        return;
    // Both values must be read before updateProjectName changes the record, as they are what a
    // failed save puts back.
    const QString oldName = m_subproject.name();
    const QDateTime oldUpdatedAt = m_subproject.updatedAt();
    if (!IssueCommands::updateProjectName(m_subproject, *m_nameDraft, m_page.inputs().projects,
                                          nowOf(m_page))) {
        // The command reports only that it refused, so the reason is worked out from the draft: "
        // " trims to nothing and gets the empty-name message, any other refused name gets the
        // taken-name one.
        m_nameMessage = m_nameDraft->trimmed().isEmpty() ? emptyNameMessage : takenNameMessage;
        emit m_page.changed();
        return;
    }
    // A returned text means the save failed. The record goes back to its old name, but the draft
    // stays, so the field still shows what was typed and the next commit tries again.
    if (const std::optional<QString> failure = gate.saveReportingInline()) {
        m_subproject.setName(oldName);
        m_subproject.setUpdatedAt(oldUpdatedAt);
        m_nameMessage = nameSaveFailedPrefix + *failure;
    } else {
        m_nameDraft.reset();
        m_nameMessage.reset();
    }
    emit m_page.changed();
}

void SubprojectEditorModel::chooseColor(const QString& colorName)
{
    WriteGate& gate = m_page.writeGate();
    if (!gate.permit())
        return;
    // The old colour and change time have to be captured before the two setters below.
    ProjectEditUndo undo;
    undo.keepProject(m_subproject);
    m_subproject.setColorName(colorName);
    m_subproject.setUpdatedAt(nowOf(m_page));
    m_page.saveStructure(undo);
}

void SubprojectEditorModel::moveTo(Project* target)
{
    const QList<Project*>& projects = m_page.inputs().projects;
    WriteGate& gate = m_page.writeGate();
    // The gate is asked last, so a missing target or a parent the policy rejects never reaches it.
    if (!target || !ProjectStructurePolicy::canSetParent(m_subproject, target, projects) ||
        !gate.permit())
        return;
    ProjectEditUndo undo;
    undo.keepProject(m_subproject);
    // Moving can clear repository links on these tasks, so the links are captured before setParent
    // runs. If setParent refuses, the undo is simply dropped and nothing is saved.
    undo.keepTasks(tasksBelow(m_subproject, m_page.tasks()));
    if (ProjectStructureCommands::setParent(m_subproject, target, projects, m_page.tasks(),
                                            nowOf(m_page)))
        m_page.saveStructure(undo);
}

void SubprojectEditorModel::requestDelete()
{
    m_page.requestSubprojectDeletion(&m_subproject);
}

bool SubprojectEditorModel::canAddRepository() const
{
    // Checks only that something other than whitespace was typed; whether the URL is acceptable is
    // decided by insertRepository.
    return !m_newRepositoryURL.trimmed().isEmpty();
}

void SubprojectEditorModel::addRepository()
{
    if (!canAddRepository())
        return;
    ProjectEditUndo undo;
    // Taken before the insert, so the subproject's repository URL and change time can be restored
    // if the save fails.
    undo.keepProject(m_subproject);
    ProjectRepository* added = nullptr;
    m_page.writeGate().stage([&](Store::ModelContext& store) {
        added = ProjectStructureCommands::insertRepository(
            QString(), m_newRepositoryURL, m_subproject, m_page.inputs().allRepositories, store,
            newStableID(), nowOf(m_page));
    });
    // Still null when no insert took place; the typed URL then stays in the field.
    if (!added)
        return;
    // Added after keepProject, so on a failed save the new repository is removed first and the
    // subproject's old values are restored afterwards.
    undo.removeInserted(added);
    m_newRepositoryURL.clear();
    m_page.saveStructure(undo);
}

void SubprojectEditorModel::requestRepositoryRemoval(ProjectRepository* repository)
{
    m_repositoryPendingDeletion = repository;
    emit m_page.changed();
}

void SubprojectEditorModel::confirmRepositoryRemoval()
{
    // Clears the pending repository first, so confirming a second time finds null and deletes
    // nothing.
    ProjectRepository* repository = std::exchange(m_repositoryPendingDeletion, nullptr);
    bool deleted = false;
    if (repository && !repository->isDeleted())
        m_page.writeGate().stage([&](Store::ModelContext& store) {
            deleted = ProjectStructureCommands::deleteRepository(
                *repository, m_page.inputs().allRepositories, store, nowOf(m_page));
        });
    // The undo is empty because a deletion is not reverted when its save fails; it stays pending
    // in the store.
    if (deleted)
        m_page.saveStructure({});
    // Reached on every path, so the page updates for the closed confirmation even when nothing was
    // deleted.
    emit m_page.changed();
}

void SubprojectEditorModel::dismissRepositoryRemoval()
{
    m_repositoryPendingDeletion = nullptr;
    emit m_page.changed();
}
