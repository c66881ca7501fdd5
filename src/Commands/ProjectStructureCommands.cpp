/*
 * Commands over the project tree and each project's repository list, built on private helpers that
 * sort, renumber and mirror. The lists passed in are what positions and duplicates are judged by,
 * so they must hold every sibling or repository concerned, including ones just inserted. The edit
 * commands refuse before they write, then change records in memory and bring whatever depends on
 * the change back in step. The migration at the end handles sibling levels first, then each
 * project's repositories, and reports whether it wrote anything.
 */
#include "Commands/ProjectStructureCommands.h"

#include "Model/Common/StableID.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Store/ModelContext.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace ProjectStructureCommands {

namespace {

// The repositories of the list that belong to the project, in repository order.
QList<ProjectRepository*> repositoriesOf(const Project* project,
                                         const QList<ProjectRepository*>& repositories)
{
    QList<ProjectRepository*> owned;
    for (ProjectRepository* repository : repositories) {
        if (repository->project() == project)
            owned.append(repository);
    }
    // Stable, so repositories that the policy ranks as equal keep the order of the incoming list.
    std::stable_sort(owned.begin(), owned.end(),
                     [](const ProjectRepository* a, const ProjectRepository* b) {
                         return ProjectStructurePolicy::repositoryOrder(*a, *b);
                     });
    return owned;
}

// Counts up from the largest number: 0 and 4 give 5, so a gap is not filled. Starting from 0 means
// negative numbers cannot pull the result below 0.
qint64 nextRepositorySortOrder(const Project* project,
                               const QList<ProjectRepository*>& repositories)
{
    qint64 next = 0;
    for (const ProjectRepository* repository : repositories) {
        if (repository->project() == project)
            next = std::max(next, repository->sortOrder() + 1);
    }
    return next;
}

// Gives each record its position in `ordered`, 0 first, writing only the values that differ.
template <class Record> bool renumber(const QList<Record*>& ordered)
{
    bool written = false;
    for (qsizetype position = 0; position < ordered.size(); ++position) {
        // Skipping equal values keeps the result honest: a list already numbered 0, 1, 2 returns
        // false, which lets a repeated migration report no change.
        if (ordered[position]->sortOrder() != position) {
            ordered[position]->setSortOrder(position);
            written = true;
        }
    }
    return written;
}

// Renumbers one level, already in its order, only when its numbers repeat or one is
// negative: gaps alone are kept.
template <class Record> bool renumberWhenBroken(const QList<Record*>& ordered)
{
    // The list arrives sorted, so renumbering keeps the visible order. Numbers 0, 2, 5 stay as
    // they are; 0, 2, 2 become 0, 1, 2.
    QSet<qint64> seen;
    for (const Record* record : ordered) {
        if (record->sortOrder() < 0 || seen.contains(record->sortOrder()))
            return renumber(ordered);
        seen.insert(record->sortOrder());
    }
    return false;
}

// Takes the first entry as given, so the list must already be in repository order. An empty list
// clears the URL.
void mirrorFirstRepository(Project& project, const QList<ProjectRepository*>& ordered)
{
    project.setRepositoryURL(ordered.isEmpty() ? QString() : ordered.first()->remoteURL());
}

// Unlinks the repositories that the tasks of `root`'s subtree can no longer use.
void clearInvalidRepositoryAssignments(const Project& root, const QList<IssueTask*>& tasks,
                                       const QDateTime& now)
{
    for (IssueTask* task : tasks) {
        const Project* project = task->project();
        // A task belongs to the subtree when `root` lies on the path of its project; tasks without
        // a project are passed over.
        if (!project || !ProjectStructurePolicy::path(*project).contains(&root))
            continue;
        const ProjectRepository* repository = task->repository();
        if (!repository || ProjectStructurePolicy::isRepository(*repository, *project))
            continue;
        task->setRepository(nullptr);
        task->setUpdatedAt(now);
    }
}

// Sibling order for the normalisation: ties are broken by creation, not by name as in the
// tree order, so that renumbering never depends on the locale.
bool normalizationOrder(const Project* a, const Project* b)
{
    if (a->sortOrder() != b->sortOrder())
        return a->sortOrder() < b->sortOrder();
    if (a->createdAt() != b->createdAt())
        return a->createdAt() < b->createdAt();
    // The stable ID settles equal creation times, so the result does not depend on the order of
    // the list.
    return a->stableID() < b->stableID();
}

// Renumbers every level of siblings (the roots first, then the children of each project of
// the list, in list order) whose order numbers repeat or are negative.
bool normalizeProjectOrdering(const QList<Project*>& projects)
{
    // Keyed by parent pointer, with null for the roots. A parent without children simply yields an
    // empty level below.
    QHash<const Project*, QList<Project*>> levels;
    for (Project* project : projects)
        levels[project->parent()].append(project);

    QList<const Project*> parents{nullptr};
    parents.append(QList<const Project*>(projects.cbegin(), projects.cend()));
    bool written = false;
    for (const Project* parent : std::as_const(parents)) {
        QList<Project*> level = levels.value(parent);
        std::stable_sort(level.begin(), level.end(), normalizationOrder);
        // `|=` evaluates its right side even when `written` is already true, so no level is
        // skipped.
        written |= renumberWhenBroken(level);
    }
    return written;
}

// Turns one project's legacy repositoryURL into its first repository, adding the record to
// `working` when no repository has that URL.
bool materializeProjectRepositories(Project& project, QList<ProjectRepository*>& working,
                                    const QList<IssueTask*>& tasks,
                                    Store::ModelContext& modelContext, const QDateTime& now)
{
    const QString legacy = project.repositoryURL().trimmed();
    QList<ProjectRepository*> owned = repositoriesOf(&project, working);
    // Must come before the steps below, which rely on distinct, non-negative numbers. `owned`
    // stays in order because renumbering follows it.
    bool changed = renumberWhenBroken(owned);

    if (legacy.isEmpty()) {
        if (owned.isEmpty())
            return changed;
        // With no URL of its own, the project takes that of its first repository. This counts as a
        // change even if the value is the same.
        mirrorFirstRepository(project, owned);
        return true;
    }
    if (project.repositoryURL() != legacy) {
        project.setRepositoryURL(legacy);
        changed = true;
    }

    // Both sides are compared trimmed and without letter case, so a repository that differs only
    // in these is reused instead of duplicated.
    const auto matching = std::find_if(owned.begin(), owned.end(), [&](const ProjectRepository* r) {
        return r->remoteURL().trimmed().compare(legacy, Qt::CaseInsensitive) == 0;
    });
    if (matching != owned.end()) {
        if (matching == owned.begin())
            return changed;
        // The pointer is copied out first because erasing invalidates the iterator. With A, B, C
        // and a match on C, the order becomes C, A, B, numbered 0, 1, 2.
        ProjectRepository* first = *matching;
        owned.erase(matching);
        owned.prepend(first);
        renumber(owned);
        return true;
    }

    // Frees position 0 for the new record and keeps gaps: 0, 1, 4 become 1, 2, 5.
    for (ProjectRepository* repository : std::as_const(owned))
        repository->setSortOrder(repository->sortOrder() + 1);
    ProjectRepository* made = modelContext.insert(std::make_unique<ProjectRepository>(
        ProjectRepository::Fields{newStableID(), ProjectStructurePolicy::repositoryName(legacy),
                                  legacy, 0, &project, project.createdAt(), now}));
    // Needed for the availability check below and for projects handled later in the same run; the
    // list the migration was called with is not touched.
    working.append(made);
    // The project's tasks only get the new record when it is the one repository they can use.
    const QList<ProjectRepository*> available =
        ProjectStructurePolicy::availableRepositories(project, working);
    if (available.size() == 1 && available.first() == made) {
        for (IssueTask* task : tasks) {
            // Tasks that already have a repository keep it, and the link is made without stamping
            // the task.
            if (task->project() == &project && !task->repository())
                task->setRepository(made);
        }
    }
    return true;
}

} // namespace

qint64 nextProjectSortOrder(const Project* parent, const QList<Project*>& projects)
{
    // Siblings are matched by parent pointer, so null selects the roots. A project that already
    // sits under `parent` counts too, so a caller placing one must leave it out of the list.
    qint64 next = 0;
    for (const Project* project : projects) {
        if (project->parent() == parent)
            next = std::max(next, project->sortOrder() + 1);
    }
    return next;
}

ProjectRepository* insertRepository(const QString& name, const QString& remoteURL, Project& project,
                                    const QList<ProjectRepository*>& existingRepositories,
                                    Store::ModelContext& modelContext, const QString& stableID,
                                    const QDateTime& now)
{
    const QString url = remoteURL.trimmed();
    if (url.isEmpty())
        return nullptr;
    const QList<ProjectRepository*> owned = repositoriesOf(&project, existingRepositories);
    const bool alreadyThere =
        std::any_of(owned.cbegin(), owned.cend(), [&](const ProjectRepository* r) {
            // Stored URLs are trimmed for the comparison as well, so stray spaces in an older
            // record do not hide a duplicate.
            return r->remoteURL().trimmed().compare(url, Qt::CaseInsensitive) == 0;
        });
    if (alreadyThere)
        return nullptr;

    const QString trimmedName = name.trimmed();
    ProjectRepository* made =
        modelContext.insert(std::make_unique<ProjectRepository>(ProjectRepository::Fields{
            stableID,
            trimmedName.isEmpty() ? ProjectStructurePolicy::repositoryName(url) : trimmedName, url,
            nextRepositorySortOrder(&project, existingRepositories), &project, now, now}));
    // `owned` was gathered before the insert, so empty means that the new repository is the
    // project's first. Otherwise it goes last and the mirrored URL stays right.
    if (owned.isEmpty())
        project.setRepositoryURL(url);
    project.setUpdatedAt(now);
    return made;
}

bool deleteRepository(ProjectRepository& repository,
                      const QList<ProjectRepository*>& allRepositories,
                      Store::ModelContext& modelContext, const QDateTime& now)
{
    Project* project = repository.project();
    if (!project)
        return false;
    for (IssueTask* task : repository.tasks()) {
        task->setRepository(nullptr);
        task->setUpdatedAt(now);
    }
    // Collected before the removal and without the repository itself, so the steps after it work
    // only on records that stay.
    QList<ProjectRepository*> remaining = repositoriesOf(project, allRepositories);
    remaining.removeAll(&repository);
    modelContext.remove(&repository);

    // Closes the gap: deleting the middle of 0, 1, 2 leaves 0, 2, which becomes 0, 1. The mirror
    // then follows, since the first repository may be the one that went.
    renumber(remaining);
    mirrorFirstRepository(*project, remaining);
    project->setUpdatedAt(now);
    return true;
}

bool moveRepository(ProjectRepository& repository, int direction,
                    const QList<ProjectRepository*>& allRepositories, const QDateTime& now)
{
    Project* project = repository.project();
    if ((direction != 1 && direction != -1) || !project)
        return false;
    QList<ProjectRepository*> ordered = repositoriesOf(project, allRepositories);
    const qsizetype position = ordered.indexOf(&repository);
    const qsizetype target = position + direction;
    // The test on `position` is needed by itself: a repository missing from the list has index -1,
    // and moving it down would give the valid-looking target 0.
    if (position < 0 || target < 0 || target >= ordered.size())
        return false;

    ordered.swapItemsAt(position, target);
    for (qsizetype i = 0; i < ordered.size(); ++i) {
        ordered[i]->setSortOrder(i);
        ordered[i]->setUpdatedAt(now);
    }
    // A swap that involves position 0 changes which repository is first, so the URL has to be
    // copied again after it.
    mirrorFirstRepository(*project, ordered);
    project->setUpdatedAt(now);
    return true;
}

bool assignProject(Project* project, IssueTask& task, const QDateTime& now)
{
    task.setProject(project);
    const ProjectRepository* current = task.repository();
    // Judged against the new project, since a repository may be usable from both the old and the
    // new one.
    const bool keepsRepository =
        project && current && ProjectStructurePolicy::isRepository(*current, *project);
    if (!keepsRepository) {
        const QList<ProjectRepository*> available =
            project ? ProjectStructurePolicy::availableRepositories(*project)
                    : QList<ProjectRepository*>();
        // With two or more candidates the link is cleared instead of picking one; without a
        // project the list is empty, so it is cleared too.
        task.setRepository(available.size() == 1 ? available.first() : nullptr);
    }
    task.setUpdatedAt(now);
    return true;
}

bool assignRepository(ProjectRepository* repository, IssueTask& task, const QDateTime& now)
{
    // Unlinking skips the check, so it also works for a task without a project.
    if (repository) {
        const Project* project = task.project();
        if (!project || !ProjectStructurePolicy::isRepository(*repository, *project))
            return false;
    }
    task.setRepository(repository);
    task.setUpdatedAt(now);
    return true;
}

bool setParent(Project& project, Project* newParent, const QList<Project*>& allProjects,
               const QList<IssueTask*>& tasks, const QDateTime& now)
{
    if (!ProjectStructurePolicy::canSetParent(project, newParent, allProjects))
        return false;
    if (project.parent() == newParent)
        return true;

    // The project leaves the list because it gets its new parent before its number is computed.
    // Otherwise it would count itself: with number 7, moved to an empty level, it would get 8
    // instead of 0.
    QList<Project*> others = allProjects;
    others.removeAll(&project);
    project.setParent(newParent);
    project.setSortOrder(nextProjectSortOrder(newParent, others));
    project.setUpdatedAt(now);
    // Must follow the change of parent, so that the usable repositories are judged by the
    // project's new place in the tree.
    clearInvalidRepositoryAssignments(project, tasks, now);
    return true;
}

bool materializeLegacyStructure(const QList<Project*>& projects,
                                const QList<ProjectRepository*>& repositories,
                                const QList<IssueTask*>& tasks, Store::ModelContext& modelContext,
                                const QDateTime& now)
{
    bool changed = normalizeProjectOrdering(projects);
    // A copy that grows as records are made, so each project is checked against the repositories
    // created before it in this run.
    QList<ProjectRepository*> working = repositories;
    for (Project* project : projects)
        changed |= materializeProjectRepositories(*project, working, tasks, modelContext, now);
    return changed;
}

} // namespace ProjectStructureCommands
