/*
 * Creates the completed-tasks page on first request and ties it to the window's host and task
 * actions. makePage() must come before showPage(), which uses the view and model without checking
 * them. The view owns the model, so both end together.
 */
#include "Tasks/Widgets/Completed/CompletedScreenProvider.h"

#include "Model/Tasks/IssueTask.h"
#include "Screens/ScreenContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/Widgets/FreeSpaceClicks.h"
#include "Tasks/Actions/TaskActions.h"
#include "Tasks/Completed/CompletedTasksPageModel.h"
#include "Tasks/Widgets/Completed/CompletedTasksView.h"
#include "Tasks/Widgets/Screens/ScreenFilterBar.h"

CompletedScreenProvider::CompletedScreenProvider(ScreenHost& host, TaskActions& tasks,
                                                 Platform::UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_host(host), m_tasks(tasks), m_defaults(defaults)
{
    // The filter bar draws the window's search and chips, which the page's tasks follow.
    connect(&host, &ScreenHost::searchChanged, this, [this] {
        if (m_view && m_view->isVisible())
            ScreenFilterBar::show(*m_view->filterBar(), m_host);
    });
}

CompletedScreenProvider::~CompletedScreenProvider()
{
    // The QPointer is null if the page was already destroyed elsewhere, and deleting null is
    // harmless.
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

QWidget* CompletedScreenProvider::makePage(const TaskFilter&)
{
    // One page serves repeated requests; if it was destroyed, a new view and model are built.
    if (m_view)
        return m_view;
    m_model = new CompletedTasksPageModel(m_host, m_defaults);
    m_view = new CompletedTasksView(*m_model, m_host.screenContext().clock());
    // The view's constructor needs the model, so ownership can pass only afterwards. m_model is
    // valid only while m_view is.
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
    // Catches up on searches that the searchChanged handler skipped while the page was hidden.
    ScreenFilterBar::show(*m_view->filterBar(), m_host);
    m_model->show();
}

#include "moc_CompletedScreenProvider.cpp"
