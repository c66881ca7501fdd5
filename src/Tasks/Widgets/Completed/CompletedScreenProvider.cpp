#include "Tasks/Widgets/Completed/CompletedScreenProvider.h"

#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/ScreenContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/Widgets/FreeSpaceClicks.h"
#include "Screens/WorkspaceQueries.h"
#include "Tasks/Actions/TaskActions.h"
#include "Tasks/Completed/CompletedTasksPageModel.h"
#include "Tasks/List/TaskListContents.h"
#include "Tasks/Widgets/Completed/CompletedTasksView.h"
#include "Tasks/Widgets/Screens/ScreenFilterBar.h"

CompletedScreenProvider::CompletedScreenProvider(ScreenHost& host, TaskActions& tasks,
                                                 Platform::UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_host(host), m_tasks(tasks), m_defaults(defaults)
{
    connect(&host, &ScreenHost::searchChanged, this, [this] {
        if (m_view && m_view->isVisible())
            refilter();
    });
    connect(&host.queries(), &WorkspaceQueries::tasksChanged, this, [this] {
        if (m_view && m_view->isVisible())
            refilter();
    });
}

CompletedScreenProvider::~CompletedScreenProvider()
{
    delete m_view.data();
}

QList<TaskFilter::Kind> CompletedScreenProvider::destinations() const
{
    return {TaskFilter::Kind::completed};
}

CompletedTasksView* CompletedScreenProvider::view() const
{
    return m_view;
}

QWidget* CompletedScreenProvider::makePage(TaskFilter::Kind)
{
    if (m_view)
        return m_view;
    m_model = new CompletedTasksPageModel(m_defaults, m_host.screenContext().clock());
    m_view = new CompletedTasksView(*m_model, m_host.screenContext().clock());
    m_model->setParent(m_view);
    FreeSpaceClicks::watch(m_view, m_host);
    ScreenFilterBar::connect(*m_view->filterBar(), m_host);
    connect(m_view, &CompletedTasksView::selectionRequested, this,
            [this](IssueTask* task) { m_host.setSelectedTask(task); });
    connect(m_view, &CompletedTasksView::toggleRequested, this,
            [this](IssueTask* task) { m_tasks.toggleTask(task); });
    return m_view;
}

void CompletedScreenProvider::showPage(const TaskFilter&)
{
    const AppSettings* settings = m_host.queries().settings();
    m_model->setAppearance(settings ? settings->cardAppearance() : TaskCardAppearance{});
    refilter();
    m_view->setSelectedTask(m_host.selectedTask());
}

void CompletedScreenProvider::refilter()
{
    ScreenFilterBar::show(*m_view->filterBar(), m_host);
    m_model->setTasks(TaskListContents::visibleTasks(
        m_host.queries().tasks(), TaskFilter(TaskFilter::Kind::completed), m_host.taskSearchText(),
        m_host.activeChips(), m_model->calendar(), m_model->now()));
}
