// What one edit of the projects screens changed, kept so that a failed save can put back that
// edit alone: a rollback of the shared context would also drop the page's unsaved description
// and colour and every other screen's pending edits. Each step restores values taken before
// the edit; the steps run last first. A deletion is not undone this way: it stays pending for
// the store's automatic save to retry.
#pragma once

#include <QList>
#include <functional>

class IssueTask;
class Project;
class ProjectRepository;
namespace Store {
class ModelContext;
}

class ProjectEditUndo {
public:
    // The project's name, colour, order, parent, repository mirror and change time.
    void keepProject(Project& project);
    // Each repository's order and change time.
    void keepRepositories(const QList<ProjectRepository*>& repositories);
    // Each task's repository link and change time.
    void keepTasks(const QList<IssueTask*>& tasks);
    // A record the edit inserted, removed again (its pending insert never reaches the file).
    void removeInserted(Project* project);
    void removeInserted(ProjectRepository* repository);

    // Run by the write gate when the edit's save failed.
    void operator()(Store::ModelContext& store) const;

private:
    QList<std::function<void(Store::ModelContext&)>> m_steps;
};
