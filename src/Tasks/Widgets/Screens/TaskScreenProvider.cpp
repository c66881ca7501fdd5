#include "Tasks/Widgets/Screens/TaskScreenProvider.h"

#include "Integrations/ExternalTasks/ExternalTaskSurfaceStore.h"

#include "Activity/TrackerPreferences.h"
#include "Assistant/CoreAITaskAssistant.h"
#include "Assistant/VelmoSkillControl.h"
#include "Commands/WriteGate.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/ScreenContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/Widgets/FreeSpaceClicks.h"
#include "Screens/WorkspaceDetailKinds.h"
#include "Tasks/Actions/TaskActions.h"
#include "Tasks/List/TaskListPageModel.h"
#include "Tasks/Planning/DayOrganizer.h"
#include "Tasks/TodayTimeline/TodayTimelineWindowHost.h"
#include "Tasks/Widgets/Detail/TaskDetailView.h"
#include "Tasks/Widgets/List/TaskListView.h"
#include "Tasks/Widgets/TodayTimeline/TodayTimelineView.h"

TaskScreenProvider::TaskScreenProvider(ScreenHost& host, Actions actions,
                                       Platform::UserDefaults& defaults, const ProcessFlags& flags,
                                       ConnectedServices& services,
                                       Assistant::VelmoSkillControl& skills, QObject* parent)
    : QObject(parent), m_host(host), m_actions(actions), m_defaults(defaults), m_flags(flags),
      m_services(services), m_skills(skills), m_page(new TaskListPageModel(host, this))
{
    // A saved edit tells the inspector, which may show the task it wrote.
    connect(&host.screenContext(), &ScreenContext::saved, this, [this] {
        if (m_inspector)
            m_inspector->model().noticeTaskChanged();
    });
}

// Going away, the inspector saves what is pending; a failure then reports to no one (it stays
// pending in the store, whose automatic saving retries it).
TaskScreenProvider::~TaskScreenProvider()
{
    if (m_inspector)
        m_inspector->model().disconnect(this);
    delete m_inspector.data();
}

TaskListView* TaskScreenProvider::taskList() const
{
    return m_list;
}

TaskDetailView* TaskScreenProvider::inspector() const
{
    return m_inspector;
}

QList<TaskFilter::Kind> TaskScreenProvider::destinations() const
{
    return {TaskFilter::Kind::today, TaskFilter::Kind::project};
}

// One list serves Today and every project's page.
QWidget* TaskScreenProvider::makePage(const TaskFilter&)
{
    if (!m_list) {
        auto* timelineHost = new TodayTimelineWindowHost(
            m_actions.placements, m_actions.meetings, m_actions.meetingSubmission,
            m_actions.meetingPresenterID, m_defaults, m_actions.externalTasks);
        m_list = new TaskListView(m_defaults, m_actions.tasks, *timelineHost,
                                  m_host.screenContext().clock());
        m_list->draw(*m_page);
        // Owned by the list, it stays as long as the timeline that reads through it.
        timelineHost->setParent(m_list);
        m_list->whenTimelineBuilt([calendars = m_actions.calendarDays,
                                   external = m_actions.externalTasks](TodayTimelineBoard& board) {
            if (calendars) {
                board.calendarSource = calendars;
                calendars->whenRead(&board, [&board] { board.loadIntegrationMarkers(); });
                board.loadIntegrationMarkers();
            }
            // Imported tasks come and go with a refresh, and a plan moves their cards; a
            // provider's state alone shows nothing on the ruler.
            if (external)
                QObject::connect(external, &ExternalTaskSurfaceStore::resolvedTasksChanged, &board,
                                 &TodayTimelineBoard::refresh);
        });
        FreeSpaceClicks::watch(m_list, m_host);
        connectList();
    }
    return m_list;
}

void TaskScreenProvider::showPage(const TaskFilter& destination)
{
    m_page->show(destination);
}

// The list's intents, answered by the window's task actions and host.
void TaskScreenProvider::connectList()
{
    TaskActions& tasks = m_actions.tasks;
    m_list->setCanOrganizeDay(true);
    // The outcome of a press is said beside the button, or in the window once it is gone.
    connect(m_list, &TaskListView::organizeDayRequested, this, [this] {
        m_actions.dayOrganizer.organizeDay(std::nullopt, DayOrganizer::Telling::caller);
    });
    connect(&m_actions.dayOrganizer, &DayOrganizer::told, this, [this](const QString& message) {
        if (!m_list->showOrganizeOutcome(message))
            m_host.writeGate().inform(message);
    });
    connect(m_list, &TaskListView::selectionRequested, this,
            [this](IssueTask* task) { m_host.setSelectedTask(task); });
    connect(m_list, &TaskListView::openRequested, this, [this](IssueTask* task) {
        m_host.setSelectedTask(task);
        if (TaskDetailView* shown = inspector(); shown && &shown->model().task() == task)
            shown->takeKeyboard();
    });
    connect(m_list, &TaskListView::searchTextEdited, this,
            [this](const QString& text) { m_host.setTaskSearchText(text); });
    connect(m_list, &TaskListView::chipsEdited, this,
            [this](const QList<TaskFilterChip>& chips) { m_host.setActiveChips(chips); });
    connect(m_list, &TaskListView::manualChipEdit, this,
            [this] { m_host.setSelectedQuickFilterName(std::nullopt); });
    connect(m_list, &TaskListView::toggleRequested, this,
            [&tasks](IssueTask* task) { tasks.toggleTask(task); });
    connect(m_list, &TaskListView::deleteRequested, this,
            [&tasks](const QList<IssueTask*>& list) { tasks.deleteTasks(list); });
    connect(
        m_list, &TaskListView::statusChosen, this,
        [&tasks](IssueTask* task, ExecutionStatus status) { tasks.setTaskStatus(task, status); });
}

QList<DetailKind> TaskScreenProvider::detailKinds() const
{
    return {WorkspaceDetailKinds::task};
}

QWidget* TaskScreenProvider::detail(const DetailKind&)
{
    IssueTask* task = m_host.selectedTask();
    if (!task || task->isDeleted()) {
        dropDetail();
        return nullptr;
    }
    if (m_inspector && task->stableID() == m_inspectedStableID) {
        m_inspector->model().noticeWindowChanged();
        return m_inspector;
    }
    dropDetail();
    presentInspector(*task);
    return m_inspector;
}

void TaskScreenProvider::presentInspector(IssueTask& task)
{
    TaskDetailModel::Services services;
    services.flags = m_flags;
    services.automaticTracking = [] { return TrackerPreferences::automaticTrackingEnabled(); };
    services.repositorySync.flags = m_flags;
    services.repositorySync.readToken = [this] { return m_services.credentials().gitHubToken(); };
    services.repositorySync.makeClient = [this](const QString& token) {
        return GitHubClient(token, m_services.transport());
    };
    // Without a usable model the skill reads as unavailable and nothing is asked.
    services.assistant.skills = &m_skills;
    if (Platform::LanguageModel* model = m_actions.languageModel)
        services.assistant.generate = [model](const TaskAssistantReply::Question& question) {
            return Assistant::VelmoSkillOperation<QString>([model, question](
                                                               Platform::CancellationToken token) {
                return Assistant::CoreAITaskAssistant::reply(*model, question.title,
                                                             question.detail, question.status,
                                                             question.comment, std::move(token));
            });
        };
    if (const auto& reminders = m_actions.tasks.reminderSync())
        services.synchronizeReminders = [reminders](const QList<IssueTask*>& tasks,
                                                    const QDateTime&) { reminders(tasks); };

    auto model =
        std::make_unique<TaskDetailModel>(m_host.screenContext(), task, m_actions.tasks, services);
    connect(model.get(), &TaskDetailModel::saveFailed, this,
            [this](const QString& message) { m_host.writeGate().reportFailure(message); });
    m_inspectedStableID = task.stableID();
    m_inspector = new TaskDetailView(std::move(model));
}

// The inspector saves what is pending at once, and goes once control is back in the event
// loop: its own status menu may be what moved the selection on.
void TaskScreenProvider::dropDetail()
{
    m_inspectedStableID.clear();
    m_leaving.dropLater(std::exchange(m_inspector, nullptr).data());
}

#include "moc_TaskScreenProvider.cpp"
