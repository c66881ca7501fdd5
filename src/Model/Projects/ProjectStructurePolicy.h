// The rules of the project tree and of the repositories its projects may use: orders, depth
// and path, where a project may be moved (at most four levels), and repository inheritance
// from ancestors. Every rule only reads records, and every walk up the tree keeps a set of
// the projects it has seen, so a broken tree with a parent cycle never makes one loop.
#pragma once

#include <QList>
#include <QString>

class Project;
class ProjectRepository;

namespace ProjectStructurePolicy {

// The hop limit of the walks up the tree that have one.
inline constexpr int maximumWalk = 64;
// Depths 0 to 3: a project may have at most three ancestors.
inline constexpr int maximumLevels = 4;
// Why a project at the deepest level takes no subproject.
inline const QString depthLimitMessage =
    QStringLiteral("Os projetos têm no máximo quatro níveis: este já está no último.");

// Whether `a` comes before `b` among the repositories of one project: lower sortOrder, then
// earlier creation, then the smaller stableID.
bool repositoryOrder(const ProjectRepository& a, const ProjectRepository& b);

// The repository's name as its remote URL shows it: the last path segment, without a query
// or a lower-case ".git" ending; "Repositório" when that leaves nothing.
QString repositoryName(const QString& remoteURL);

// Whether the repository's remote URL (a web, SSH or bare host-and-path address) names the
// GitHub repository `owner`/`name`, letter case ignored.
bool repositoryMatchesGitHub(const ProjectRepository& repository, const QString& owner,
                             const QString& name);

// The projects in tree order: each parent before its descendants, siblings by sortOrder,
// then name (the current locale's order, letter case ignored), then stableID. A project
// whose parent is not in the list counts as a root; projects on a parent cycle come last.
// Children are taken from the list, so a partial list orders only what it holds.
QList<Project*> orderedProjects(const QList<Project*>& projects);

// The number of ancestors, at most maximumWalk.
int depth(const Project& project);

// Whether a new project may be made under this one without passing the four levels.
bool canHaveSubprojects(const Project& project);

// The chain from the root down to the project, the project last; at most maximumWalk
// entries, the nearest ancestors kept.
QList<const Project*> path(const Project& project);

// The names along path(), as stored, joined by " / ".
QString displayPath(const Project& project);

// Whether the project may be moved under `newParent` (none: become a root) without making
// a cycle or putting any project of its subtree deeper than the four levels.
bool canSetParent(const Project& project, const Project* newParent,
                  const QList<Project*>& allProjects);

// The repositories the project may use: its own, then those of each ancestor up to the
// first that uses only its own, each level in repository order. A repository whose stableID
// was already listed at a nearer level is left out.
QList<ProjectRepository*> availableRepositories(const Project& project);

// The repositories of `repositories` that the project may use, nearest owner first, then in
// repository order. Unlike the overload above, equal stableIDs are not merged.
QList<ProjectRepository*> availableRepositories(const Project& project,
                                                const QList<ProjectRepository*>& repositories);

// Whether the repository's project lies on the project's repository walk.
bool isRepository(const ProjectRepository& repository, const Project& availableTo);

} // namespace ProjectStructurePolicy
