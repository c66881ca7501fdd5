#include "Screens/WorkspaceQueries.h"

#include "Model/Common/WindowQueryOrders.h"
#include "Model/Notices/AppNotification.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/SavedTaskFilter.h"
#include "Model/Tasks/TagDefinition.h"

WorkspaceQueries::WorkspaceQueries(Store::ModelContext& modelContext, QObject* parent)
    : QObject(parent), m_tasks(modelContext, WindowQueryOrders::tasks()),
      m_projects(modelContext, WindowQueryOrders::projects()),
      m_tagDefinitions(modelContext, WindowQueryOrders::tagDefinitions()),
      m_projectRepositories(modelContext, WindowQueryOrders::repositories()),
      m_appSettings(modelContext, WindowQueryOrders::appSettings()),
      m_appNotifications(modelContext, WindowQueryOrders::appNotifications()),
      m_savedTaskFilters(modelContext, WindowQueryOrders::savedTaskFilters())
{
    for (Store::LiveQueryBase* query : std::initializer_list<Store::LiveQueryBase*>{
             &m_tasks, &m_projects, &m_tagDefinitions, &m_projectRepositories, &m_appSettings,
             &m_appNotifications, &m_savedTaskFilters})
        connect(query, &Store::LiveQueryBase::changed, this, &WorkspaceQueries::changed);
    connect(&m_tasks, &Store::LiveQueryBase::changed, this, &WorkspaceQueries::tasksChanged);
    connect(&m_projects, &Store::LiveQueryBase::changed, this, &WorkspaceQueries::projectsChanged);
}

WorkspaceQueries::~WorkspaceQueries() = default;

const QList<IssueTask*>& WorkspaceQueries::tasks() const
{
    return m_tasks.results();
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
