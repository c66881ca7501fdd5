/*
 * Creates and retires the projects page, the project detail and the creation form, and answers
 * their models from the window's host and task actions. The list is reused while it exists,
 * whereas the detail and the form exclude each other: presenting one drops the other. Each view
 * works on a model owned here, so the two are always made as a pair and handed over for later
 * deletion as a pair, view first.
 */
#include "Tasks/Widgets/Projects/ProjectScreenProvider.h"

#include "Commands/WriteGate.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Screens/ScreenContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/Widgets/FreeSpaceClicks.h"
#include "Screens/WorkspaceDetailKinds.h"
#include "Screens/WorkspaceQueries.h"
#include "Tasks/Actions/TaskActions.h"
#include "Tasks/Projects/ProjectCreationFormModel.h"
#include "Tasks/Projects/ProjectDetailPageModel.h"
#include "Tasks/Projects/ProjectListPageModel.h"
#include "Tasks/Widgets/Projects/ProjectCreationView.h"
#include "Tasks/Widgets/Projects/ProjectDetailView.h"
#include "Tasks/Widgets/Projects/ProjectListView.h"

// Both references must stay valid through the destructor too, where a leaving detail may still
// commit through them.
ProjectScreenProvider::ProjectScreenProvider(ScreenHost& host, TaskActions& actions,
                                             QObject* parent)
    : QObject(parent), m_host(host), m_actions(actions)
{
}

// The detail commits its typed names before it goes.
ProjectScreenProvider::~ProjectScreenProvider()
{
    dropDetail();
}

ProjectListView* ProjectScreenProvider::listView() const
{
    return m_list;
}

ProjectDetailView* ProjectScreenProvider::projectDetail() const
{
    return m_detail;
}

ProjectCreationView* ProjectScreenProvider::creationForm() const
{
    return m_creation;
}

QWidget* ProjectScreenProvider::makePage(const TaskFilter&)
{
    // The QPointer turns null if the page is destroyed elsewhere; the next call then builds a new
    // model and view together.
    if (!m_list) {
        m_listPage = std::make_unique<ProjectListPageModel>(*this);
        m_list = new ProjectListView(*m_listPage);
        FreeSpaceClicks::watch(m_list, m_host);
    }
    return m_list;
}

void ProjectScreenProvider::showPage(const TaskFilter&)
{
    // Needs an earlier makePage(), which creates both objects used here.
    m_listPage->reload();
    m_list->refresh();
}

QList<DetailKind> ProjectScreenProvider::detailKinds() const
{
    return {WorkspaceDetailKinds::project, WorkspaceDetailKinds::projectCreation};
}

QWidget* ProjectScreenProvider::detail(const DetailKind& kind)
{
    return kind == WorkspaceDetailKinds::projectCreation ? presentCreation() : presentProject();
}

QWidget* ProjectScreenProvider::presentProject()
{
    dropCreation();
    Project* project = m_host.selectedProject();
    if (!project || project->isDeleted()) {
        dropDetail();
        return nullptr;
    }
    // The same project keeps its view and is only reloaded, so selecting A twice refreshes A's
    // detail, while going from A to B lets A commit and builds a new one.
    if (!m_detailPage || &m_detailPage->project() != project) {
        dropDetail();
        m_detailPage = std::make_unique<ProjectDetailPageModel>(*this, *project);
        // Loaded before the view is built, so the view's first drawing already has the data.
        m_detailPage->reload();
        m_detail = new ProjectDetailView(*m_detailPage);
        return m_detail;
    }
    m_detailPage->reload();
    m_detail->refresh();
    return m_detail;
}

// Reopened, the form starts again from its first values.
QWidget* ProjectScreenProvider::presentCreation()
{
    // dropDetail() also drops the creation form, so without this check each call would throw away
    // a form that is being filled in.
    if (m_detailPage)
        dropDetail();
    if (!m_creation) {
        m_creationForm = std::make_unique<ProjectCreationFormModel>(*this);
        m_creation = new ProjectCreationView(*m_creationForm);
    }
    return m_creation;
}

// Each view goes, with its model after it, once control is back in the event loop: the form's
// own "Criar" or "Cancelar" is what ends it.
void ProjectScreenProvider::dropDetail()
{
    // Names are committed while model and view are still in place, and not at all for a deleted
    // project.
    if (m_detailPage && !m_detailPage->project().isDeleted())
        m_detailPage->leave();
    // The members are emptied at once though deletion comes later, so the accessors and the next
    // presentation no longer see the leaving objects.
    m_leaving.dropLater(std::exchange(m_detail, nullptr).data());
    m_leaving.dropLater(m_detailPage.release());
    dropCreation();
}

void ProjectScreenProvider::dropCreation()
{
    m_leaving.dropLater(std::exchange(m_creation, nullptr).data());
    m_leaving.dropLater(m_creationForm.release());
}

// This and the accessors below ask the host on each call; nothing is cached here that could go
// stale.
const Platform::Clock& ProjectScreenProvider::clock() const
{
    return m_host.screenContext().clock();
}

const WorkspaceQueries* ProjectScreenProvider::queries() const
{
    return &m_host.queries();
}

WriteGate& ProjectScreenProvider::writeGate()
{
    return m_host.writeGate();
}

Project* ProjectScreenProvider::selectedProject() const
{
    return m_host.selectedProject();
}

void ProjectScreenProvider::selectProject(Project* project)
{
    m_host.setSelectedProject(project);
}

void ProjectScreenProvider::beginProjectCreation()
{
    // Asked before anything changes, so a refusal leaves the current selection as it was.
    if (!m_host.writeGate().permit())
        return;
    m_host.batch([this] {
        m_host.clearDetailSelection();
        m_host.setCreatingProject(true);
    });
}

void ProjectScreenProvider::createProject(const ProjectCreationDraft& draft)
{
    m_actions.createProject(draft);
}

void ProjectScreenProvider::cancelProjectCreation()
{
    m_host.setCreatingProject(false);
}

void ProjectScreenProvider::deleteProject(Project* project)
{
    m_actions.deleteProject(project);
}

void ProjectScreenProvider::deleteTask(IssueTask* task)
{
    m_actions.deleteTaskFromProjectDetail(task);
}

#include "moc_ProjectScreenProvider.cpp"
