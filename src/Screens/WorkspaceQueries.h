// The live queries a window's screens share, in the orders the window lists its records in:
// tasks newest first, projects, tags and filters by name, repositories by sort order, settings
// oldest first, notices newest first; and the tasks of one day (DayTaskQuery), which the first
// frame shows, read without the others. Each query reads the store only when its results are
// asked for after a save touched its model; `changed` says one of them may have new results,
// once per save for the two task queries.
#pragma once

#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Store/LiveQuery.h"

#include <QObject>

class AppNotification;
class AppSettings;
class IssueTask;
class Project;
class ProjectRepository;
class SavedTaskFilter;
class TagDefinition;

class WorkspaceQueries final : public QObject {
    Q_OBJECT
public:
    explicit WorkspaceQueries(Store::ModelContext& modelContext, QObject* parent = nullptr);
    ~WorkspaceQueries() override;

    const QList<IssueTask*>& tasks() const;
    // The tasks of `day`, in the order of `tasks()`: those `tasks()` holds that
    // `DayTaskQuery::isOfDay` admits.
    const QList<IssueTask*>& dayTasks(const TaskCalendar::Day& day) const;
    // The task with `stableID` that `tasks()` holds, if any; read alone until `tasks()` is
    // first read.
    IssueTask* task(const QString& stableID) const;
    const QList<Project*>& projects() const;
    const QList<TagDefinition*>& tagDefinitions() const;
    const QList<ProjectRepository*>& projectRepositories() const;
    const QList<AppSettings*>& appSettings() const;
    const QList<AppNotification*>& appNotifications() const;
    const QList<SavedTaskFilter*>& savedTaskFilters() const;

    // The settings record, if there is one.
    AppSettings* settings() const;

signals:
    void changed();
    void tasksChanged();
    void projectsChanged();

private:
    void tasksTouched();

    Store::ModelContext& m_modelContext;
    mutable Store::LiveQuery<IssueTask> m_tasks;
    mutable TaskCalendar::Day m_day; // the day `m_dayTasks` reads
    mutable Store::LiveQuery<IssueTask> m_dayTasks;
    // Whether a task query has gone stale since the last save or rollback was announced.
    bool m_tasksTouched = false;
    mutable Store::LiveQuery<Project> m_projects;
    mutable Store::LiveQuery<TagDefinition> m_tagDefinitions;
    mutable Store::LiveQuery<ProjectRepository> m_projectRepositories;
    mutable Store::LiveQuery<AppSettings> m_appSettings;
    mutable Store::LiveQuery<AppNotification> m_appNotifications;
    mutable Store::LiveQuery<SavedTaskFilter> m_savedTaskFilters;
};
