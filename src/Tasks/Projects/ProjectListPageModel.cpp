/*
 * Turns the flat project and task lists into one tile per parentless project and passes the user's
 * actions to the host. The lists are replaced by setInputs, directly or through reload, and tiles
 * are computed from them on each call, so nothing derived can go stale. A deletion takes two
 * steps: requestDeletion holds the project, then confirmDeletion or dismissDeletion lets it go.
 * Replacing the lists, selecting and beginning a creation do not emit changed here.
 */
#include "Tasks/Projects/ProjectListPageModel.h"

#include "Commands/WriteGate.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/WorkspaceQueries.h"
#include "Tasks/Projects/ProjectScreenHost.h"

#include <QHash>

ProjectListPageModel::ProjectListPageModel(ProjectScreenHost& host, QObject* parent)
    : QObject(parent), m_host(host)
{
}

void ProjectListPageModel::setInputs(const QList<Project*>& projects,
                                     const QList<IssueTask*>& tasks)
{
    m_projects = projects;
    m_tasks = tasks;
    // A project deleted elsewhere while its confirmation is open must not stay pending, since
    // deletionMessage would still read its name.
    if (m_pendingDeletion && m_pendingDeletion->isDeleted())
        m_pendingDeletion = nullptr;
}

void ProjectListPageModel::reload()
{
    // The tree order is made here; setInputs keeps whatever order it is given, and the tiles
    // follow it.
    if (const WorkspaceQueries* queries = m_host.queries())
        setInputs(ProjectStructurePolicy::orderedProjects(queries->projects()), queries->tasks());
}

QList<Project*> ProjectListPageModel::rootProjects() const
{
    QList<Project*> roots;
    for (Project* project : m_projects)
        if (!project->parent())
            roots.append(project);
    return roots;
}

// One pass over the tasks: each open task counts for the root at the top of its project's path.
QList<ProjectTile> ProjectListPageModel::tiles() const
{
    // With root A, its child B, one open task on A and two on B, the paths of all three start at
    // A, so A gets 3. Tasks without a project count nowhere.
    QHash<const Project*, int> openByRoot;
    for (const IssueTask* task : TaskLogic::taskItems(m_tasks)) {
        if (task->isCompleted() || !task->project())
            continue;
        ++openByRoot[ProjectStructurePolicy::path(*task->project()).constFirst()];
    }
    // Only direct children count here, unlike the tasks: in A > B > C, A gets 1. B's own entry is
    // never read, because tiles are made for roots alone.
    QHash<const Project*, int> childCounts;
    for (const Project* project : m_projects)
        if (project->parent())
            ++childCounts[project->parent()];
    // Compared by identity with roots, so a selected subproject marks no tile.
    const Project* selected = m_host.selectedProject();
    QList<ProjectTile> tiles;
    for (Project* root : rootProjects()) {
        ProjectTile tile;
        tile.project = root;
        tile.openTaskCount = openByRoot.value(root);
        tile.childCount = childCounts.value(root);
        tile.repositoryCount = int(root->repositories().size());
        tile.isSelected = selected == root;
        tiles.append(tile);
    }
    return tiles;
}

void ProjectListPageModel::select(Project* project)
{
    m_host.selectProject(project);
}

// Written on the record only: the store's automatic save keeps it, as every plain edit.
void ProjectListPageModel::togglePin(Project* project)
{
    // A refused permit leaves the record untouched and emits nothing. The project must not be
    // null.
    WriteGate& gate = m_host.writeGate();
    if (!gate.permit())
        return;
    project->setIsPinned(!project->isPinned());
    project->setUpdatedAt(m_host.clock().now());
    emit changed();
}

void ProjectListPageModel::beginCreation()
{
    m_host.beginProjectCreation();
}

void ProjectListPageModel::requestDeletion(Project* project)
{
    m_pendingDeletion = project;
    emit changed();
}

QString ProjectListPageModel::deletionMessage() const
{
    if (!m_pendingDeletion)
        return {};
    return QStringLiteral("O projeto “") + m_pendingDeletion->name() +
           QStringLiteral("” será excluído. Esta ação não pode ser desfeita.");
}

void ProjectListPageModel::confirmDeletion()
{
    // The pending project is cleared before the host acts, so code that runs during the deletion
    // already finds no open confirmation.
    Project* project = std::exchange(m_pendingDeletion, nullptr);
    if (project && !project->isDeleted())
        m_host.deleteProject(project);
    // Emitted even when nothing was deleted, because the confirmation has closed either way.
    emit changed();
}

void ProjectListPageModel::dismissDeletion()
{
    m_pendingDeletion = nullptr;
    emit changed();
}

#include "moc_ProjectListPageModel.cpp"
