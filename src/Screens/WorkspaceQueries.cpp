#include "Screens/WorkspaceQueries.h"

#include "Model/Common/WindowQueryOrders.h"
#include "Model/Notices/AppNotification.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/DayTaskQuery.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/SavedTaskFilter.h"
#include "Model/Tasks/TagDefinition.h"

#include <QSignalBlocker>
#include <algorithm>

WorkspaceQueries::WorkspaceQueries(Store::ModelContext& modelContext, QObject* parent)
    : QObject(parent), m_modelContext(modelContext),
      m_tasks(modelContext, WindowQueryOrders::tasks()),
      m_dayTasks(modelContext, DayTaskQuery::descriptor(m_day)),
      m_projects(modelContext, WindowQueryOrders::projects()),
      m_tagDefinitions(modelContext, WindowQueryOrders::tagDefinitions()),
      m_projectRepositories(modelContext, WindowQueryOrders::repositories()),
      m_appSettings(modelContext, WindowQueryOrders::appSettings()),
      m_appNotifications(modelContext, WindowQueryOrders::appNotifications()),
      m_savedTaskFilters(modelContext, WindowQueryOrders::savedTaskFilters())
{
    for (Store::LiveQueryBase* query : std::initializer_list<Store::LiveQueryBase*>{
             &m_projects, &m_tagDefinitions, &m_projectRepositories, &m_appSettings,
             &m_appNotifications, &m_savedTaskFilters})
        connect(query, &Store::LiveQueryBase::changed, this, &WorkspaceQueries::changed);
    connect(&m_projects, &Store::LiveQueryBase::changed, this, &WorkspaceQueries::projectsChanged);
    // Both task queries learn of a save before it is announced, connected as they were made,
    // so a listener reads neither before it is stale, and hears of the save once.
    for (Store::LiveQueryBase* query : {&m_tasks, &m_dayTasks})
        connect(query, &Store::LiveQueryBase::changed, this, [this] { m_tasksTouched = true; });
    connect(&modelContext, &Store::ModelContext::savedChanges, this,
            &WorkspaceQueries::tasksTouched);
    connect(&modelContext, &Store::ModelContext::rolledBack, this, &WorkspaceQueries::tasksTouched);
}

void WorkspaceQueries::tasksTouched()
{
    if (!std::exchange(m_tasksTouched, false))
        return;
    emit changed();
    emit tasksChanged();
}

WorkspaceQueries::~WorkspaceQueries() = default;

const QList<IssueTask*>& WorkspaceQueries::tasks() const
{
    return m_tasks.results();
}
const QList<IssueTask*>& WorkspaceQueries::dayTasks(const TaskCalendar::Day& day) const
{
    if (!(day == m_day)) {
        // A new day is no change of the store's.
        const QSignalBlocker quiet(&m_dayTasks);
        m_day = day;
        m_dayTasks.setDescriptor(DayTaskQuery::descriptor(day));
    }
    return m_dayTasks.results();
}

IssueTask* WorkspaceQueries::task(const QString& stableID) const
{
    // Once read, the tasks follow each save with a read of the rows it wrote.
    if (m_tasks.fetchesRun() > 0) {
        const QList<IssueTask*>& all = m_tasks.results();
        const auto found = std::find_if(all.cbegin(), all.cend(), [&](const IssueTask* task) {
            return task->stableID() == stableID;
        });
        return found == all.cend() ? nullptr : *found;
    }
    Store::FetchDescriptor<IssueTask> withID;
    withID.conditions = {Store::Condition::is(QStringLiteral("stableID"), stableID)};
    withID.fetchLimit = 1;
    const QList<IssueTask*> found = m_modelContext.fetch(withID);
    return found.isEmpty() ? nullptr : found.first();
}

const QList<Project*>& WorkspaceQueries::projects() const
{
    return m_projects.results();
}
const QList<TagDefinition*>& WorkspaceQueries::tagDefinitions() const
{
    return m_tagDefinitions.results();
}
const QList<ProjectRepository*>& WorkspaceQueries::projectRepositories() const
{
    return m_projectRepositories.results();
}
const QList<AppSettings*>& WorkspaceQueries::appSettings() const
{
    return m_appSettings.results();
}
const QList<AppNotification*>& WorkspaceQueries::appNotifications() const
{
    return m_appNotifications.results();
}
const QList<SavedTaskFilter*>& WorkspaceQueries::savedTaskFilters() const
{
    return m_savedTaskFilters.results();
}

AppSettings* WorkspaceQueries::settings() const
{
    const QList<AppSettings*>& records = appSettings();
    return records.isEmpty() ? nullptr : records.first();
}

#include "moc_WorkspaceQueries.cpp"
