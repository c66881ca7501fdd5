// Edits of the project tree and of the projects' repository lists. Each command keeps three
// things consistent: the order numbers of sibling projects and of a project's repositories,
// each project's repositoryURL mirror of its first repository, and the repository links of
// tasks, so that no task points at a repository its project cannot use. Also holds the
// one-time migration of the old single repositoryURL into repository records.
//
// The commands change records in memory and insert or delete through the given context; they
// never save. A refusal returns false or null and changes nothing.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class IssueTask;
class Project;
class ProjectRepository;
namespace Store {
class ModelContext;
}

namespace ProjectStructureCommands {

// One more than the largest sortOrder among the projects of the list under `parent` (null:
// the roots); 0 when there are none. Gaps and negative values are not looked at.
qint64 nextProjectSortOrder(const Project* parent, const QList<Project*>& projects);

// Adds a repository at the end of the project's list and returns it, inserted; null when the
// trimmed URL is empty or the project already has it (letter case ignored). A blank name is
// derived from the URL. The first repository of a project also sets its repositoryURL.
ProjectRepository* insertRepository(const QString& name, const QString& remoteURL, Project& project,
                                    const QList<ProjectRepository*>& existingRepositories,
                                    Store::ModelContext& modelContext, const QString& stableID,
                                    const QDateTime& now);

// Unlinks the repository's tasks, deletes it and renumbers the project's other repositories
// 0, 1, ...; false, and nothing deleted, for a repository without a project.
bool deleteRepository(ProjectRepository& repository,
                      const QList<ProjectRepository*>& allRepositories,
                      Store::ModelContext& modelContext, const QDateTime& now);

// Swaps the repository with its neighbour above (direction -1) or below (+1) and renumbers
// and stamps the whole list; false for any other direction or when there is no neighbour.
bool moveRepository(ProjectRepository& repository, int direction,
                    const QList<ProjectRepository*>& allRepositories, const QDateTime& now);

// Moves the task to the project (null: to none). Its repository stays when the new project
// may use it; otherwise it becomes the project's only available repository, or none.
// Always true.
bool assignProject(Project* project, IssueTask& task, const QDateTime& now);

// Links the task to the repository (null: unlinks it); false when the task's project cannot
// use that repository, or the task has no project.
bool assignRepository(ProjectRepository* repository, IssueTask& task, const QDateTime& now);

// Moves the project under `newParent` (null: to the roots), last among its new siblings, and
// unlinks the repositories its subtree's tasks can no longer use. False when the tree rules
// refuse the move; true, with nothing written, when the parent is already that one.
bool setParent(Project& project, Project* newParent, const QList<Project*>& allProjects,
               const QList<IssueTask*>& tasks, const QDateTime& now);

// Renumbers sibling projects and a project's repositories whose order numbers repeat or are
// negative, makes each non-empty repositoryURL the project's first repository (creating the
// record when none has that URL) and mirrors the first repository's URL otherwise. Returns
// whether anything was written. A second run over the same records returns false, except
// for a project whose first repository has a blank URL: its mirror is written every run.
bool materializeLegacyStructure(const QList<Project*>& projects,
                                const QList<ProjectRepository*>& repositories,
                                const QList<IssueTask*>& tasks, Store::ModelContext& modelContext,
                                const QDateTime& now);

} // namespace ProjectStructureCommands
