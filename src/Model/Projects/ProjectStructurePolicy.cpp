#include "Model/Projects/ProjectStructurePolicy.h"

#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Platform/Core/AppLocale.h"

#include <QCollator>
#include <QHash>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <functional>

namespace ProjectStructurePolicy {

namespace {

const QString fallbackRepositoryName = QStringLiteral("Repositório");
const QString gitSuffix = QStringLiteral(".git");
const QString gitHubHost = QStringLiteral("github.com");
const QString gitHubSSHPrefix = QStringLiteral("git@") + gitHubHost + u':';
const QString gitHubHTTPSBase = QStringLiteral("https://") + gitHubHost + u'/';

// Sibling order. Holds one collator for a whole sort, as making one per comparison is slow.
class ProjectOrder {
public:
    ProjectOrder() : m_collator(Platform::AppLocale::collator()) {}

    bool operator()(const Project* a, const Project* b) const
    {
        if (a->sortOrder() != b->sortOrder())
            return a->sortOrder() < b->sortOrder();
        if (const int byName = m_collator.compare(a->name(), b->name()); byName != 0)
            return byName < 0;
        return a->stableID() < b->stableID();
    }

private:
    QCollator m_collator;
};

void sortProjects(QList<Project*>& projects, const ProjectOrder& order)
{
    std::stable_sort(projects.begin(), projects.end(), std::cref(order));
}

QList<ProjectRepository*> sortedRepositories(QList<ProjectRepository*> repositories)
{
    std::stable_sort(repositories.begin(), repositories.end(),
                     [](const ProjectRepository* a, const ProjectRepository* b) {
                         return repositoryOrder(*a, *b);
                     });
    return repositories;
}

QString withoutGitSuffix(const QString& text)
{
    return text.endsWith(gitSuffix) ? text.chopped(gitSuffix.size()) : text;
}

// The projects whose own repositories `project` may use, nearest first: it climbs through the
// parents, takes a project that uses only its own repositories and stops there, and stops at
// a root or at a project met before.
QList<const Project*> repositoryWalk(const Project& project)
{
    QList<const Project*> walk;
    QSet<const Project*> seen;
    for (const Project* current = &project; current && !seen.contains(current);
         current = current->parent()) {
        seen.insert(current);
        walk.append(current);
        if (current->repositoryInheritance() == ProjectRepositoryInheritance::ownOnly)
            break;
    }
    return walk;
}

// The number of levels below the project within `allProjects`. A project has one parent, so
// each descendant is reached by one route only; going down level by level and not again
// through a project already met (on a parent cycle, the project itself) counts every level
// without recursion, however broken the tree. A child already met still makes a level.
int subtreeHeight(const Project& project, const QList<Project*>& allProjects)
{
    QHash<const Project*, QList<const Project*>> children;
    for (const Project* candidate : allProjects) {
        if (const Project* parent = candidate->parent())
            children[parent].append(candidate);
    }
    QSet<const Project*> seen{&project};
    QList<const Project*> level{&project};
    int height = 0;
    for (;;) {
        QList<const Project*> next;
        bool hasChildren = false;
        for (const Project* member : std::as_const(level)) {
            const auto found = children.constFind(member);
            if (found == children.cend())
                continue;
            hasChildren = true;
            for (const Project* child : *found) {
                if (!seen.contains(child)) {
                    seen.insert(child);
                    next.append(child);
                }
            }
        }
        if (!hasChildren)
            return height;
        ++height;
        level = std::move(next);
    }
}

} // namespace

bool repositoryOrder(const ProjectRepository& a, const ProjectRepository& b)
{
    if (a.sortOrder() != b.sortOrder())
        return a.sortOrder() < b.sortOrder();
    if (a.createdAt() != b.createdAt())
        return a.createdAt() < b.createdAt();
    return a.stableID() < b.stableID();
}

QString repositoryName(const QString& remoteURL)
{
    QString text = remoteURL.trimmed();
    if (text.isEmpty())
        return fallbackRepositoryName;
    // What comes before the query, leading question marks skipped.
    if (const QStringList runs = text.split(u'?', Qt::SkipEmptyParts); !runs.isEmpty())
        text = runs.first();
    if (const QStringList segments = text.split(u'/', Qt::SkipEmptyParts); !segments.isEmpty())
        text = segments.last();
    text = withoutGitSuffix(text);
    return text.isEmpty() ? fallbackRepositoryName : text;
}

bool repositoryMatchesGitHub(const ProjectRepository& repository, const QString& owner,
                             const QString& name)
{
    QString address = repository.remoteURL().trimmed();
    if (address.startsWith(gitHubSSHPrefix))
        address = gitHubHTTPSBase + address.mid(gitHubSSHPrefix.size());
    else if (!address.contains(QLatin1String("://")))
        address.prepend(QLatin1String("https://"));

    // QUrl keeps host names in lower case, so a subdomain or another host differs here.
    const QUrl url(address);
    if (!url.isValid() || url.host() != gitHubHost)
        return false;
    const QStringList segments = url.path(QUrl::FullyDecoded).split(u'/', Qt::SkipEmptyParts);
    if (segments.size() < 2)
        return false;
    return segments[0].compare(owner, Qt::CaseInsensitive) == 0 &&
           withoutGitSuffix(segments[1]).compare(name, Qt::CaseInsensitive) == 0;
}

QList<Project*> orderedProjects(const QList<Project*>& projects)
{
    const QSet<const Project*> listed(projects.cbegin(), projects.cend());
    QHash<const Project*, QList<Project*>> children;
    QList<Project*> roots;
    for (Project* project : projects) {
        const Project* parent = project->parent();
        if (parent && listed.contains(parent))
            children[parent].append(project);
        else
            roots.append(project);
    }

    const ProjectOrder order;
    QList<Project*> result;
    result.reserve(projects.size());
    QSet<const Project*> visited;
    // Depth first with a stack of its own, children pushed last-first so they come out in
    // order; a chain of any length costs no recursion.
    const auto visit = [&](Project* start) {
        QList<Project*> stack{start};
        while (!stack.isEmpty()) {
            Project* project = stack.takeLast();
            if (visited.contains(project))
                continue;
            visited.insert(project);
            result.append(project);
            QList<Project*> siblings = children.value(project);
            sortProjects(siblings, order);
            std::reverse(siblings.begin(), siblings.end());
            stack.append(siblings);
        }
    };

    sortProjects(roots, order);
    for (Project* root : std::as_const(roots))
        visit(root);
    // No root reaches a project on a parent cycle; this pass lists them, each followed by
    // the rest of its subtree not yet listed.
    QList<Project*> everyProject = projects;
    sortProjects(everyProject, order);
    for (Project* project : std::as_const(everyProject))
        visit(project);
    return result;
}

int depth(const Project& project)
{
    int ancestors = 0;
    QSet<const Project*> seen{&project};
    for (const Project* current = project.parent(); current && !seen.contains(current);
         current = current->parent()) {
        seen.insert(current);
        if (++ancestors == maximumWalk)
            break;
    }
    return ancestors;
}

QList<const Project*> path(const Project& project)
{
    QList<const Project*> chain{&project};
    QSet<const Project*> seen{&project};
    for (const Project* current = project.parent();
         current && chain.size() < maximumWalk && !seen.contains(current);
         current = current->parent()) {
        seen.insert(current);
        chain.append(current);
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

QString displayPath(const Project& project)
{
    QStringList names;
    for (const Project* step : path(project))
        names.append(step->name());
    return names.join(QLatin1String(" / "));
}

bool canHaveSubprojects(const Project& project)
{
    return depth(project) + 1 < maximumLevels;
}

bool canSetParent(const Project& project, const Project* newParent,
                  const QList<Project*>& allProjects)
{
    if (!newParent)
        return true;
    if (newParent == &project || path(*newParent).contains(&project))
        return false;
    return depth(*newParent) + 1 + subtreeHeight(project, allProjects) < maximumLevels;
}

QList<ProjectRepository*> availableRepositories(const Project& project)
{
    QList<ProjectRepository*> result;
    QSet<QString> listedIDs;
    for (const Project* level : repositoryWalk(project)) {
        for (ProjectRepository* repository : sortedRepositories(level->repositories())) {
            if (listedIDs.contains(repository->stableID()))
                continue;
            listedIDs.insert(repository->stableID());
            result.append(repository);
        }
    }
    return result;
}

QList<ProjectRepository*> availableRepositories(const Project& project,
                                                const QList<ProjectRepository*>& repositories)
{
    const QList<const Project*> walk = repositoryWalk(project);
    struct Candidate {
        ProjectRepository* repository;
        qsizetype distance;
    };
    QList<Candidate> candidates;
    for (ProjectRepository* repository : repositories) {
        if (const qsizetype distance = walk.indexOf(repository->project()); distance >= 0)
            candidates.append({repository, distance});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) {
                         if (a.distance != b.distance)
                             return a.distance < b.distance;
                         return repositoryOrder(*a.repository, *b.repository);
                     });
    QList<ProjectRepository*> result;
    result.reserve(candidates.size());
    for (const Candidate& candidate : std::as_const(candidates))
        result.append(candidate.repository);
    return result;
}

bool isRepository(const ProjectRepository& repository, const Project& availableTo)
{
    const Project* owner = repository.project();
    return owner && repositoryWalk(availableTo).contains(owner);
}

} // namespace ProjectStructurePolicy
