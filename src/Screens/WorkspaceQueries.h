// The live queries a window's screens share, in the orders the window lists its records in:
// tasks newest first, projects, tags and filters by name, repositories by sort order, settings
// oldest first, notices newest first; and the tasks of one day (DayTaskQuery), which the first
// frame shows, read without the others, and of which that frame may show only the first. Each query
// reads the store only when its results are asked for after a save touched its model; `changed`
// says one of them may have new results, once per save for the two task queries.
#pragma once

#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Store/SavedChanges.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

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

    // Starts reading today's tasks (by the context's clock, in the user's calendar) on workers,
    // as far as the window's first frame shows them. For a `list`, the first
    // `firstDayTasksRead` of them in their order, for the first `dayTasksSoFar` of today: the
    // rest is read once the frame is painted (`completeDayTasks`), so that it does not take a
    // processor from the frame. For the `wholeDay` (the board, the timeline), all of them, for
    // the first `dayTasks`, at a lower priority (`WorkAhead::Urgency::later`).
    enum class TodayShown { list, wholeDay };
    static void prefetchToday(Store::ModelContext& modelContext, TodayShown shown);
    static constexpr int firstDayTasksRead = 200;

    const QList<IssueTask*>& tasks() const;
    // The tasks of `day`, in the order of `tasks()`: those `tasks()` holds that
    // `DayTaskQuery::isOfDay` admits.
    const QList<IssueTask*>& dayTasks(const TaskCalendar::Day& day) const;
    // The first of them, in the same order, as far as they are known without waiting for the
    // whole day's read: before the first frame is painted and the day is read whole, those of
    // the first rows read ahead that the day admits, with `whole` false (unless they were all
    // of the day's rows), the same ones until the rest of the day is read after
    // `completeDayTasks`; otherwise all of `dayTasks(day)`.
    struct DayTasksSoFar {
        QList<IssueTask*> tasks;
        bool whole = true;
    };
    DayTasksSoFar dayTasksSoFar(const TaskCalendar::Day& day) const;
    // The tasks planned from `first` to `last`, in the order of `tasks()`: those `tasks()` holds
    // that `PlannedTaskQuery::isPlannedWithin` admits, read on their own, without waiting for
    // `tasks()`.
    const QList<IssueTask*>& plannedTasks(const TaskCalendar::Day& first,
                                          const TaskCalendar::Day& last) const;
    // The first frame is painted, or the data were deleted since: from now on only whole days
    // are handed out. When only the first of a day's tasks were, they still are while the rest
    // of the day is read ahead, and then `dayTasksCompleted` says that the whole day is there
    // to read.
    void completeDayTasks();
    // Reads every task on a worker unless `tasks()` was read, and then calls `whenRead` on a
    // later turn, once `tasks()` has taken them (or read them itself, when a save dropped that
    // read), so that the interface thread neither reads them nor waits for them. Called at once
    // when `tasks()` was read.
    void readTasksAhead(std::function<void()> whenRead);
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
    void dayTasksCompleted();

private:
    // The live queries, defined with the source, so that a reader of this header compiles none
    // of the store's query templates.
    struct Queries;

    void tasksTouched(const Store::SavedChanges& changes);
    // Reads the rest of the day whose first tasks were handed out, and then says it is there.
    void readRestOfDay(int againAtMost);
    // Whether `dayTasks` has read `day`.
    bool isReadWhole(const TaskCalendar::Day& day) const;
    // Whether the rest of the first tasks' day need not be read: a reader read the day whole
    // (a board, the timer), every task was read (the day's records are then all there), or the
    // day has ended; its readers then read the day they show.
    bool restOfDayUnneeded() const;

    Store::ModelContext& m_modelContext;
    std::unique_ptr<Queries> m_queries;
    // Whether a task query has gone stale since the last save or rollback was announced.
    bool m_tasksTouched = false;
    Store::ModelChanges m_unannouncedTaskRows;
    Store::ModelChanges m_announcedTaskRows;
    // The first tasks of a day `dayTasksSoFar` handed out before the day was read whole.
    struct FirstDayTasks {
        TaskCalendar::Day day;
        QList<IssueTask*> tasks;
    };
    mutable std::optional<FirstDayTasks> m_firstDayTasks;
    bool m_firstFrameDone = false;
};
