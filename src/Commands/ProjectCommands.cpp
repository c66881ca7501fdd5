#include "Commands/ProjectCommands.h"

#include "Commands/NameComparison.h"
#include "Commands/PaletteColor.h"
#include "Commands/ProjectStructureCommands.h"
#include "Commands/RecordsPointingAt.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Common/StableID.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContext.h"

#include <algorithm>

namespace IssueCommands {

namespace {

// The children of a project, in the order they keep when they move up a level.
void sortInMoveOrder(QList<Project*>& children)
{
    std::stable_sort(children.begin(), children.end(), [](const Project* a, const Project* b) {
        if (a->sortOrder() != b->sortOrder())
            return a->sortOrder() < b->sortOrder();
        return a->stableID() < b->stableID();
    });
}

// Where the children of a deleted project go: its own parent. On a parent cycle through the
// project, that parent may be one of those children, which must not become its own parent:
// they become roots instead.
Project* newParentOfChildren(Project& project, const QList<Project*>& children)
{
    Project* newParent = project.parent();
    if (newParent == &project || children.contains(newParent))
        return nullptr;
    return newParent;
}

// Puts the children of the project about to go under `newParent`, after that parent's other
// children (`newSiblings`, which may still hold the project and the children themselves).
void moveChildrenUp(const Project& project, QList<Project*> children, Project* newParent,
                    QList<Project*> newSiblings, const QDateTime& now)
{
    sortInMoveOrder(children);
    newSiblings.removeIf([&](const Project* p) { return p == &project || children.contains(p); });
    qint64 position = ProjectStructureCommands::nextProjectSortOrder(newParent, newSiblings);
    for (Project* child : children) {
        child->setParent(newParent);
        child->setSortOrder(position++);
        child->setUpdatedAt(now);
    }
}

} // namespace

std::unique_ptr<Project> makeProject(const QString& name, const QList<Project*>& existingProjects,
                                     const QString& detail, const QString& colorName,
                                     const QString& repositoryURL, Project* parent,
                                     ProjectRepositoryInheritance repositoryInheritance)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return nullptr;
    const bool nameTaken =
        std::any_of(existingProjects.cbegin(), existingProjects.cend(),
                    [&](const Project* p) { return sameName(p->name(), trimmed); });
    if (nameTaken)
        return nullptr;
    if (parent && !ProjectStructurePolicy::canHaveSubprojects(*parent))
        return nullptr;

    Project::Fields fields;
    fields.stableID = newStableID();
    fields.name = trimmed;
    fields.detail = detail.trimmed();
    fields.colorName = paletteColorName(colorName);
    fields.isPinned = false;
    fields.sortOrder = ProjectStructureCommands::nextProjectSortOrder(parent, existingProjects);
    fields.repositoryInheritanceRawValue = rawValue(repositoryInheritance);
    fields.repositoryURL = repositoryURL.trimmed();
    fields.parent = parent;
    return std::make_unique<Project>(fields);
}

bool updateProjectName(Project& project, const QString& name,
                       const QList<Project*>& existingProjects, const QDateTime& now)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return false;
    const bool siblingHasIt =
        std::any_of(existingProjects.cbegin(), existingProjects.cend(), [&](const Project* p) {
            return p != &project && p->parent() == project.parent() && sameName(p->name(), trimmed);
        });
    if (siblingHasIt)
        return false;
    if (project.name() == trimmed)
        return true;
    project.setName(trimmed);
    project.setUpdatedAt(now);
    return true;
}

bool deleteProject(Project& project, const QList<IssueTask*>& tasks,
                   Store::ModelContext& modelContext, const QDateTime& now)
{
    // Only the records that point at the project, and the new siblings of its children, are
    // read, and all of them before anything changes, so a failed read leaves everything as it
    // was. The store's own delete rules clear the rule actions and delete the repositories.
    const auto segments =
        recordsPointingAt<ActivitySegment>(modelContext, QStringLiteral("project"), &project);
    const auto sessions =
        recordsPointingAt<ActiveTaskSession>(modelContext, QStringLiteral("project"), &project);
    const auto correctedFrom = recordsPointingAt<AttributionCorrection>(
        modelContext, QStringLiteral("previousProject"), &project);
    const auto correctedTo = recordsPointingAt<AttributionCorrection>(
        modelContext, QStringLiteral("newProject"), &project);
    const auto children =
        recordsPointingAt<Project>(modelContext, QStringLiteral("parent"), &project);
    const auto ownRepositories =
        recordsPointingAt<ProjectRepository>(modelContext, QStringLiteral("project"), &project);
    if (!segments || !sessions || !correctedFrom || !correctedTo || !children || !ownRepositories)
        return false;
    Project* newParent = newParentOfChildren(project, children.value());
    const auto newSiblings =
        recordsPointingAt<Project>(modelContext, QStringLiteral("parent"), newParent);
    if (!newSiblings)
        return false;

    // Tasks of other projects, such as subprojects that inherit these repositories, keep their
    // own project and lose only the repository.
    for (IssueTask* task : tasks) {
        if (task->repository() && ownRepositories.value().contains(task->repository())) {
            task->setRepository(nullptr);
            task->setUpdatedAt(now);
        }
    }
    for (IssueTask* task : tasks) {
        if (task->project() == &project) {
            task->setProject(nullptr);
            task->setRepository(nullptr);
            task->setUpdatedAt(now);
        }
    }
    for (ActivitySegment* segment : segments.value())
        segment->setProject(nullptr);
    for (ActiveTaskSession* session : sessions.value())
        session->setProject(nullptr);
    // Corrections declare no inverse: clearing them here also marks them changed for the
    // next save, which the file's own reference rule would not.
    for (AttributionCorrection* correction : correctedFrom.value())
        correction->setPreviousProject(nullptr);
    for (AttributionCorrection* correction : correctedTo.value())
        correction->setNewProject(nullptr);

    moveChildrenUp(project, children.value(), newParent, newSiblings.value(), now);
    modelContext.remove(&project);
    return true;
}

} // namespace IssueCommands
