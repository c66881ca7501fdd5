/*
 * Gathers what a task page shows from its host window and keeps the filtered list behind a stale
 * flag. `show` copies the slow-changing facts (title, modes, appearance, tag colours, project
 * names, locks) and announces them together, while search text, chips and selected task are read
 * from the host on each call. Whatever may alter the list only marks it stale and signals; the
 * filtering happens in `tasks` at the next read.
 */
#include "Tasks/List/TaskListPageModel.h"

#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Common/WindowQueryOrders.h"
#include "Model/Projects/Project.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/LiveQuery.h"
#include "Platform/Store/SavedChanges.h"
#include "Screens/ContentRoute.h"
#include "Screens/ScreenContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/WorkspaceQueries.h"
#include "Tasks/List/TaskListContents.h"

#include <utility>

namespace {

// More rows than the tallest window shows at once.
constexpr int firstScreenRows = 100;
// A first read no larger than one screen could never exceed the threshold in `tasks`, leaving no
// room for rows the search or chips drop.
static_assert(firstScreenRows < WorkspaceQueries::firstDayTasksRead);

} // namespace

TaskListPageModel::TaskListPageModel(ScreenHost& host, QObject* parent)
    : QObject(parent), m_host(host),
      m_timers(host.screenContext().liveQuery(WindowQueryOrders::activeSessions()))
{
    connect(&host, &ScreenHost::searchChanged, this, &TaskListPageModel::refilter);
    // The list of the first frame may have been the day's first tasks alone.
    connect(&host.queries(), &WorkspaceQueries::dayTasksCompleted, this,
            &TaskListPageModel::refilter);
    connect(&host.screenContext(), &ScreenContext::saved, this,
            [this](const Store::SavedChanges& changes) {
                emit tasksSaved(changes.of<IssueTask>().changed);
            });
}

// Defined here, where `LiveQuery` is a complete type, because the header only declares it and the
// `unique_ptr` member needs it whole to delete it.
TaskListPageModel::~TaskListPageModel() = default;

void TaskListPageModel::refilter()
{
    // The flag is set before the signal because a directly connected listener may read `tasks` at
    // once and would otherwise get the old list.
    m_tasksStale = true;
    emit tasksChanged();
}

void TaskListPageModel::show(const TaskFilter& destination)
{
    // The destination settles only the title and modes; the tasks follow the host's own selected
    // filter.
    const ContentRoute route = ContentRoute::forDestination(destination);
    m_title = route.title;
    m_allowsBoardView = route.allowsBoardView;
    m_allowsProjectFilter = route.allowsProjectFilter;
    const WorkspaceQueries& queries = m_host.queries();
    const AppSettings* settings = queries.settings();
    m_appearance = settings ? settings->cardAppearance() : TaskCardAppearance{};
    m_tagColorNames = TaskListContents::tagColorNames(queries.tagDefinitions());
    m_meetingLockReason = m_host.meetingLockReason();
    m_resetInProgress = m_host.localAccountResetInProgress();
    m_projectNames.clear();
    for (const Project* project : queries.projects())
        m_projectNames.append(project->name());
    m_tasksStale = true;
    emit changed();
}

const QList<IssueTask*>& TaskListPageModel::tasks() const
{
    // Reading clears the flag, so further reads return the stored list until `refilter` or `show`
    // sets it again. The returned reference is to that stored list, whose contents a later read
    // may replace.
    if (!std::exchange(m_tasksStale, false))
        return m_tasks;
    const TaskCalendar calendar = TaskCalendar::current();
    const QDateTime now = m_host.screenContext().clock().now().toLocalTime();
    const WorkspaceQueries& queries = m_host.queries();
    const auto visible = [&](const QList<IssueTask*>& tasks) {
        return TaskListContents::visibleTasks(tasks, m_host.selectedFilter(), searchText(),
                                              activeChips(), calendar, now);
    };
    if (!TaskListContents::listsOnlyDayTasks(m_host.selectedFilter())) {
        m_tasks = visible(queries.tasks());
        return m_tasks;
    }
    const TaskCalendar::Day day = calendar.dayContaining(now);
    // If 120 tasks of a partial read pass the filters, they stand for now; if only 60 do, the
    // whole day is read at once, since the missing rows would show on the first screen. When the
    // rest arrives, `dayTasksCompleted` makes the list stale again.
    const WorkspaceQueries::DayTasksSoFar soFar = queries.dayTasksSoFar(day);
    m_tasks = visible(soFar.tasks);
    // The first of the day's tasks stand for the list only while they fill its first screen.
    if (!soFar.whole && m_tasks.size() < firstScreenRows)
        m_tasks = visible(queries.dayTasks(day));
    return m_tasks;
}

const IssueTask* TaskListPageModel::timerTask() const
{
    const QList<ActiveTaskSession*>& timers = m_timers->results();
    // With several active sessions, the first in the query's order decides.
    return timers.isEmpty() ? nullptr : timers.first()->task();
}

QStringList TaskListPageModel::availableTags() const
{
    const WorkspaceQueries& queries = m_host.queries();
    return TaskListContents::availableTags(queries.tagDefinitions(), queries.tasks());
}

IssueTask* TaskListPageModel::selectedTask() const
{
    return m_host.selectedTask();
}

const QString& TaskListPageModel::searchText() const
{
    return m_host.taskSearchText();
}

const QList<TaskFilterChip>& TaskListPageModel::activeChips() const
{
    return m_host.activeChips();
}

QList<IssueTask*> TaskListPageModel::dayTasks() const
{
    if (!m_allowsBoardView)
        return {};
    const TaskCalendar calendar = TaskCalendar::current();
    const QDateTime now = m_host.screenContext().clock().now().toLocalTime();
    // This asks for the whole day, never the partial read that `tasks` may settle for.
    return TaskListContents::todayPageTasks(m_host.queries().dayTasks(calendar.dayContaining(now)),
                                            searchText(), activeChips(), calendar, now);
}

#include "moc_TaskListPageModel.cpp"
