// The live queries a window's screens share, in the orders the window lists its records in:
// tasks newest first, projects, tags and filters by name, repositories by sort order, settings
// oldest first, notices newest first; and the tasks of one day (DayTaskQuery), which the first
// frame shows, read without the others. Each query reads the store only when its results are
// asked for after a save touched its model; `changed` says one of them may have new results,
// once per save for the two task queries.
#pragma once

#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Store/SavedChanges.h"

#include <QObject>
#include <memory>

class AppNotification;
class AppSettings;
class IssueTask;
class Project;
class ProjectRepository;
class SavedTaskFilter;
class TagDefinition;
namespace Store {
class ModelContext;
}

class WorkspaceQueries final : public QObject {
    Q_OBJECT
public:
    explicit WorkspaceQueries(Store::ModelContext& modelContext, QObject* parent = nullptr);
    ~WorkspaceQueries() override;

    // Starts reading today's tasks (by the context's clock, in the user's calendar) on a worker,
    // for the first `dayTasks` of today to take while the window is being built. It is the last
    // thing the window needs, so the worker runs at a lower priority (`WorkAhead::Urgency::later`).
    static void prefetchToday(Store::ModelContext& modelContext);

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

    // The task rows written by the saves and rollbacks that the last `tasksChanged` announced,
    // and a task by its row, none when it is gone.
    const Store::ModelChanges& announcedTaskRows() const { return m_announcedTaskRows; }
    IssueTask* taskOfRow(qint64 rowId) const;

signals:
    void changed();
    void tasksChanged();
    void projectsChanged();

private:
    // The live queries, defined with the source, so that a reader of this header compiles none
    // of the store's query templates.
    struct Queries;

    void tasksTouched(const Store::SavedChanges& changes);

    Store::ModelContext& m_modelContext;
    std::unique_ptr<Queries> m_queries;
    // Whether a task query has gone stale since the last save or rollback was announced.
    bool m_tasksTouched = false;
    Store::ModelChanges m_unannouncedTaskRows;
    Store::ModelChanges m_announcedTaskRows;
};
