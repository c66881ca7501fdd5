#include "Commands/ProjectCommands.h"

#include "Commands/PaletteColor.h"
#include "Commands/ProjectStructureCommands.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/StableID.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Store/ModelContext.h"

#include <algorithm>

namespace IssueCommands {

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The children of `project`, in the order they keep when they move up a level.
QList<Project*> childrenInMoveOrder(const Project& project, const QList<Project*>& allProjects)
{
    QList<Project*> children;
    for (Project* candidate : allProjects) {
        if (candidate->parent() == &project)
            children.append(candidate);
    }
    std::stable_sort(children.begin(), children.end(), [](const Project* a, const Project* b) {
        if (a->sortOrder() != b->sortOrder())
            return a->sortOrder() < b->sortOrder();
        return a->stableID() < b->stableID();
    });
    return children;
}

// Puts the children of the project about to go under its parent, after that parent's other
// children. On a parent cycle through the project, the parent may be one of those children,
// which must not become its own parent: they become roots instead.
void moveChildrenUp(Project& project, const QList<Project*>& allProjects, const QDateTime& now)
{
    const QList<Project*> children = childrenInMoveOrder(project, allProjects);
    Project* newParent = project.parent();
    if (newParent == &project || children.contains(newParent))
        newParent = nullptr;

    QList<Project*> staying = allProjects;
    staying.removeIf([&](const Project* p) { return p == &project || children.contains(p); });
    qint64 position = ProjectStructureCommands::nextProjectSortOrder(newParent, staying);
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
    if (parent &&
        ProjectStructurePolicy::depth(*parent) >= ProjectStructurePolicy::maximumLevels - 1)
        return nullptr;

    const QDateTime created = QDateTime::currentDateTimeUtc();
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
    fields.createdAt = created;
    fields.updatedAt = created;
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
    // Every fetch comes first, so a failed one leaves everything as it was.
    const auto segments = modelContext.tryFetch<ActivitySegment>();
    const auto sessions = modelContext.tryFetch<ActiveTaskSession>();
    const auto corrections = modelContext.tryFetch<AttributionCorrection>();
    const auto ruleActions = modelContext.tryFetch<RuleAction>();
    const auto projects = modelContext.tryFetch<Project>();
    const auto repositories = modelContext.tryFetch<ProjectRepository>();
    if (!segments || !sessions || !corrections || !ruleActions || !projects || !repositories)
        return false;
    const QList<Project*>& allProjects = projects.value();
    QList<ProjectRepository*> ownRepositories;
    for (ProjectRepository* repository : repositories.value()) {
        if (repository->project() == &project)
            ownRepositories << repository;
    }

    // Tasks of other projects, such as subprojects that inherit these repositories, keep their
    // own project and lose only the repository.
    for (IssueTask* task : tasks) {
        if (task->repository() && ownRepositories.contains(task->repository())) {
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
    for (ActivitySegment* segment : segments.value()) {
        if (segment->project() == &project)
            segment->setProject(nullptr);
    }
    for (ActiveTaskSession* session : sessions.value()) {
        if (session->project() == &project)
            session->setProject(nullptr);
    }
    for (AttributionCorrection* correction : corrections.value()) {
        if (correction->previousProject() == &project)
            correction->setPreviousProject(nullptr);
        if (correction->newProject() == &project)
            correction->setNewProject(nullptr);
    }
    for (RuleAction* action : ruleActions.value()) {
        if (action->project() == &project)
            action->setProject(nullptr);
    }

    moveChildrenUp(project, allProjects, now);
    modelContext.remove(&project);
    return true;
}

} // namespace IssueCommands
