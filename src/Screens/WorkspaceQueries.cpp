/*
 * Owns a window's live queries and passes on their results and changes. Task changes are gathered
 * while a save runs and announced once by tasksTouched, along with the rows written. A second path
 * serves the first frame: prefetchToday starts a read, dayTasksSoFar hands out its first rows, and
 * completeDayTasks has the rest read after the frame. m_firstDayTasks joins those steps: it is set
 * while a partial list is in use and cleared before each dayTasksCompleted, so a reader who asks
 * again is not given the partial list.
 */
#include "Screens/WorkspaceQueries.h"

#include "Model/Common/WindowQueryOrders.h"
#include "Model/Notices/AppNotification.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/DayTaskQuery.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/PlannedTaskQuery.h"
#include "Model/Tasks/SavedTaskFilter.h"
#include "Model/Tasks/TagDefinition.h"
#include "Platform/Async/WorkAhead.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/LiveQuery.h"

#include <QPointer>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

namespace {

// Today by the context's clock, in the user's calendar.
TaskCalendar::Day todayOf(const Store::ModelContext& modelContext)
{
    return TaskCalendar::current().dayContaining(modelContext.clock().now());
}

// The results of `query` for `wanted`, described anew when it is not the `kept` one it reads.
// Other days are no change of the store's, so the new description says nothing.
template <class Key, class Describe>
const QList<IssueTask*>& resultsFor(Store::LiveQuery<IssueTask>& query, Key& kept,
                                    const Key& wanted, const Describe& describe)
{
    // One query serves one key at a time, so readers that alternate between two days have it
    // described anew on every call.
    if (!(wanted == kept)) {
        const QSignalBlocker quiet(&query);
        kept = wanted;
        query.setDescriptor(describe(wanted));
    }
    return query.results();
}

} // namespace

struct WorkspaceQueries::Queries {
    // Members are initialised in the order they are declared, not in the order of this list. `day`
    // and `planned` must stay above the queries whose descriptors are built from them.
    explicit Queries(Store::ModelContext& modelContext)
        : tasks(modelContext, WindowQueryOrders::tasks()),
          dayTasks(modelContext, DayTaskQuery::descriptor(day)),
          plannedTasks(modelContext, PlannedTaskQuery::descriptor(planned.first, planned.second)),
          projects(modelContext, WindowQueryOrders::projects()),
          tagDefinitions(modelContext, WindowQueryOrders::tagDefinitions()),
          projectRepositories(modelContext, WindowQueryOrders::repositories()),
          appSettings(modelContext, WindowQueryOrders::appSettings()),
          appNotifications(modelContext, WindowQueryOrders::appNotifications()),
          savedTaskFilters(modelContext, WindowQueryOrders::savedTaskFilters())
    {
    }

    Store::LiveQuery<IssueTask> tasks;
    TaskCalendar::Day day; // the day `dayTasks` reads
    Store::LiveQuery<IssueTask> dayTasks;
    std::pair<TaskCalendar::Day, TaskCalendar::Day> planned; // the days `plannedTasks` reads
    Store::LiveQuery<IssueTask> plannedTasks;
    Store::LiveQuery<Project> projects;
    Store::LiveQuery<TagDefinition> tagDefinitions;
    Store::LiveQuery<ProjectRepository> projectRepositories;
    Store::LiveQuery<AppSettings> appSettings;
    Store::LiveQuery<AppNotification> appNotifications;
    Store::LiveQuery<SavedTaskFilter> savedTaskFilters;
};

WorkspaceQueries::WorkspaceQueries(Store::ModelContext& modelContext, QObject* parent)
    : QObject(parent), m_modelContext(modelContext),
      m_queries(std::make_unique<Queries>(modelContext))
{
    for (Store::LiveQueryBase* query : std::initializer_list<Store::LiveQueryBase*>{
             &m_queries->projects, &m_queries->tagDefinitions, &m_queries->projectRepositories,
             &m_queries->appSettings, &m_queries->appNotifications, &m_queries->savedTaskFilters})
        connect(query, &Store::LiveQueryBase::changed, this, &WorkspaceQueries::changed);
    // Connected after the loop above, so for a change of projects `changed` is emitted before
    // `projectsChanged`.
    connect(&m_queries->projects, &Store::LiveQueryBase::changed, this,
            &WorkspaceQueries::projectsChanged);
    // The task queries learn of a save before it is announced, connected as they were made,
    // so a listener reads none before it is stale, and hears of the save once.
    for (Store::LiveQueryBase* query :
         {&m_queries->tasks, &m_queries->dayTasks, &m_queries->plannedTasks})
        connect(query, &Store::LiveQueryBase::changed, this, [this] { m_tasksTouched = true; });
    connect(&modelContext, &Store::ModelContext::savedChanges, this,
            &WorkspaceQueries::tasksTouched);
    // A rollback takes the same path as a save, and its rows are gathered in the same sets.
    connect(&modelContext, &Store::ModelContext::rolledBack, this, &WorkspaceQueries::tasksTouched);
}

void WorkspaceQueries::tasksTouched(const Store::SavedChanges& changes)
{
    const Store::ModelChanges& rows = changes.of<IssueTask>();
    // Rows add up until an announcement takes them. If a save writes row 4 while no task query has
    // gone stale, and the next writes row 9 and one has, the announcement holds both.
    m_unannouncedTaskRows.inserted.unite(rows.inserted);
    m_unannouncedTaskRows.deleted.unite(rows.deleted);
    m_unannouncedTaskRows.changed.unite(rows.changed);
    // The first tasks of a day handed out before a save of tasks may no longer be its first:
    // their readers read the whole day again.
    const bool firstDayTasksGone =
        !rows.isEmpty() && std::exchange(m_firstDayTasks, std::nullopt).has_value();
    // The flag and the rows are taken before the signals go out: listeners find the rows in
    // announcedTaskRows, and a save made by a listener starts gathering afresh.
    if (std::exchange(m_tasksTouched, false)) {
        m_announcedTaskRows = std::exchange(m_unannouncedTaskRows, {});
        emit changed();
        emit tasksChanged();
    }
    if (firstDayTasksGone)
        emit dayTasksCompleted();
}

// Defaulted here, where Queries is a complete type; unique_ptr could not delete it from the
// header.
WorkspaceQueries::~WorkspaceQueries() = default;

void WorkspaceQueries::prefetchToday(Store::ModelContext& modelContext, TodayShown shown)
{
    // dayTasksSoFar asks for the prefetched rows with the same descriptor and the same limit, so
    // the two places must change together.
    const auto today = DayTaskQuery::descriptor(todayOf(modelContext));
    // The rows' checklists, whose counts the rows show, come with them.
    if (shown == TodayShown::list)
        modelContext.prefetchFirst(today, firstDayTasksRead, Platform::WorkAhead::Urgency::soon,
                                   {QStringLiteral("checklistItems")});
    else
        modelContext.prefetch(today, Platform::WorkAhead::Urgency::later);
}

const QList<IssueTask*>& WorkspaceQueries::tasks() const
{
    return m_queries->tasks.results();
}
const QList<IssueTask*>& WorkspaceQueries::dayTasks(const TaskCalendar::Day& day) const
{
    return resultsFor(m_queries->dayTasks, m_queries->day, day, DayTaskQuery::descriptor);
}

const QList<IssueTask*>& WorkspaceQueries::plannedTasks(const TaskCalendar::Day& first,
                                                        const TaskCalendar::Day& last) const
{
    return resultsFor(
        m_queries->plannedTasks, m_queries->planned, std::pair(first, last),
        [](const auto& days) { return PlannedTaskQuery::descriptor(days.first, days.second); });
}

WorkspaceQueries::DayTasksSoFar WorkspaceQueries::dayTasksSoFar(const TaskCalendar::Day& day) const
{
    // The order of these cases matters. A day read whole wins over a partial list, and a partial
    // list already handed out is still given after the first frame, until the rest of the day is
    // there.
    if (isReadWhole(day))
        return {dayTasks(day), true};
    if (m_firstDayTasks && m_firstDayTasks->day == day)
        return {m_firstDayTasks->tasks, false};
    if (m_firstFrameDone)
        return {dayTasks(day), true};
    const Store::FetchDescriptor<IssueTask> ofDay = DayTaskQuery::descriptor(day);
    auto first = m_modelContext.takeFirstPrefetched(ofDay, firstDayTasksRead);
    // Nothing was read ahead for this day, so the caller waits for the whole of it.
    if (!first)
        return {dayTasks(day), true};
    // Counted before rows are removed below. 140 rows mean the day had no more; 200 mean there may
    // be more, even if exactly 200 exist. Counted afterwards, 200 rows with 5 removed would pass
    // for a whole day.
    const bool whole = first->size() < firstDayTasksRead;
    first->removeIf([&](const IssueTask* task) { return !ofDay.predicate(*task); });
    // A whole list is not remembered, as nothing is left to complete and no dayTasksCompleted has
    // to follow.
    if (!whole)
        m_firstDayTasks = FirstDayTasks{day, *first};
    return {*first, whole};
}

void WorkspaceQueries::completeDayTasks()
{
    // The flag is set even when no partial list is out, which turns later dayTasksSoFar calls to
    // whole days. A second call ends here.
    if (std::exchange(m_firstFrameDone, true) || !m_firstDayTasks)
        return;
    if (restOfDayUnneeded()) {
        m_firstDayTasks.reset();
        emit dayTasksCompleted();
        return;
    }
    // Enough for the saves of the start's upkeep, which follow the frame.
    constexpr int readsAgainAfterADrop = 2;
    readRestOfDay(readsAgainAfterADrop);
}

bool WorkspaceQueries::isReadWhole(const TaskCalendar::Day& day) const
{
    // The count is needed because `day` has a default value before anything is read. resultsFor
    // sets the day and reads it in one go, so once a fetch has run, the kept day is the one that
    // was read.
    return day == m_queries->day && m_queries->dayTasks.fetchesRun() > 0;
}

bool WorkspaceQueries::restOfDayUnneeded() const
{
    // Callers must have checked that m_firstDayTasks is set, as it is dereferenced here.
    const TaskCalendar::Day& day = m_firstDayTasks->day;
    return isReadWhole(day) || m_queries->tasks.fetchesRun() > 0 ||
           !(todayOf(m_modelContext) == day);
}

void WorkspaceQueries::readRestOfDay(int againAtMost)
{
    // A save of tasks meanwhile completes the day itself (`tasksTouched`); a save of other
    // records drops the read, which is then begun again, as often as `againAtMost` says,
    // before the day's readers read it themselves.
    const auto ofDay = DayTaskQuery::descriptor(m_firstDayTasks->day);
    m_modelContext.prefetch(ofDay, Platform::WorkAhead::Urgency::later,
                            [self = QPointer<WorkspaceQueries>(this), ofDay, againAtMost] {
                                // The read can finish after this object is gone, or after
                                // tasksTouched has already completed the day; going on would then
                                // announce it twice.
                                if (!self || !self->m_firstDayTasks)
                                    return;
                                // Gone when a save dropped it, or when a reader took it.
                                if (againAtMost > 0 && !self->restOfDayUnneeded() &&
                                    !self->m_modelContext.hasPrefetched(ofDay)) {
                                    // Starting from 2 this allows three reads in all. At 0 the day
                                    // is announced even if the last read was dropped.
                                    self->readRestOfDay(againAtMost - 1);
                                    return;
                                }
                                // Cleared first, so a listener that calls dayTasksSoFar gets the
                                // whole day.
                                self->m_firstDayTasks.reset();
                                emit self->dayTasksCompleted();
                            });
}

void WorkspaceQueries::readTasksAhead(std::function<void()> whenRead)
{
    // A count of fetches tells whether the tasks were read, since an empty list could also mean
    // that there are none.
    if (m_queries->tasks.fetchesRun() > 0) {
        whenRead();
        return;
    }
    m_modelContext.prefetch(WindowQueryOrders::tasks(), Platform::WorkAhead::Urgency::later,
                            [self = QPointer<WorkspaceQueries>(this), whenRead] {
                                // Takes the tasks in before whenRead runs, so that it finds them
                                // read.
                                if (self)
                                    (void)self->tasks();
                                // Called even when this object is gone, so whenRead cannot count
                                // on the queries still being there.
                                whenRead();
                            });
}

IssueTask* WorkspaceQueries::task(const QString& stableID) const
{
    // Once read, the tasks follow each save with a read of the rows it wrote.
    if (m_queries->tasks.fetchesRun() > 0) {
        const QList<IssueTask*>& all = m_queries->tasks.results();
        const auto found = std::find_if(all.cbegin(), all.cend(), [&](const IssueTask* task) {
            return task->stableID() == stableID;
        });
        return found == all.cend() ? nullptr : *found;
    }
    // This goes past the live query, whose fetch count stays at zero, so later calls come here too
    // until tasks() is first read. One lookup thus does not load every task.
    Store::FetchDescriptor<IssueTask> withID;
    withID.conditions = {Store::Condition::is(QStringLiteral("stableID"), stableID)};
    withID.fetchLimit = 1;
    const QList<IssueTask*> found = m_modelContext.fetch(withID);
    return found.isEmpty() ? nullptr : found.first();
}

IssueTask* WorkspaceQueries::taskOfRow(qint64 rowId) const
{
    return m_modelContext.object<IssueTask>(rowId);
}

const QList<Project*>& WorkspaceQueries::projects() const
{
    return m_queries->projects.results();
}
const QList<TagDefinition*>& WorkspaceQueries::tagDefinitions() const
{
    return m_queries->tagDefinitions.results();
}
const QList<ProjectRepository*>& WorkspaceQueries::projectRepositories() const
{
    return m_queries->projectRepositories.results();
}
const QList<AppSettings*>& WorkspaceQueries::appSettings() const
{
    return m_queries->appSettings.results();
}
const QList<AppNotification*>& WorkspaceQueries::appNotifications() const
{
    return m_queries->appNotifications.results();
}
const QList<SavedTaskFilter*>& WorkspaceQueries::savedTaskFilters() const
{
    return m_queries->savedTaskFilters.results();
}

AppSettings* WorkspaceQueries::settings() const
{
    // With several records the first in the query's order is returned, and with none a null
    // pointer, which callers have to check.
    const QList<AppSettings*>& records = appSettings();
    return records.isEmpty() ? nullptr : records.first();
}

#include "moc_WorkspaceQueries.cpp"
