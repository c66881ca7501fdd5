/*
 * Supplies the planner page for the upcoming destination and keeps it current. makePage builds the
 * timeline host, the model and the view once, in that order, and ties the view's signals to the
 * host and the task actions; showPage brings the page up to date each time it appears. In between,
 * search and task changes, a return to the application and a timer at the turn of the day update a
 * visible page, while a hidden one waits for showPage. Meetings may also be read before there is a
 * page.
 */
#include "Tasks/Widgets/Upcoming/UpcomingScreenProvider.h"

#include "Integrations/ExternalTasks/ExternalTaskSurfaceStore.h"
#include "Platform/Core/Clock.h"

#include "Assistant/VelmoSkillControl.h"
#include "Commands/WriteGate.h"
#include "Model/DateRanges/RollingCalendarLogic.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/ScreenContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/SettledStart.h"
#include "Screens/Widgets/FreeSpaceClicks.h"
#include "Screens/WorkspaceQueries.h"
#include "Tasks/Actions/TaskActions.h"
#include "Tasks/TodayTimeline/TimelineCreationChoices.h"
#include "Tasks/TodayTimeline/TodayTimelineWindowHost.h"
#include "Tasks/Upcoming/UpcomingPlannerPageModel.h"
#include "Tasks/Widgets/Screens/ScreenFilterBar.h"
#include "Tasks/Widgets/Upcoming/UpcomingPlannerView.h"
#include "Timeline/Creation/TimelineMeetingSubmissionCoordinator.h"
#include "Timeline/IntegrationMarkersLoad.h"

#include <QGuiApplication>

UpcomingScreenProvider::UpcomingScreenProvider(
    ScreenHost& host, TaskScreenProvider::Actions actions, Platform::UserDefaults& defaults,
    Platform::LanguageModel& languageModel, Assistant::VelmoSkillControl& skills,
    const CalendarDaySource* meetings, SettledStart* settledStart, QObject* parent)
    : QObject(parent), m_host(host), m_actions(actions), m_defaults(defaults),
      m_languageModel(languageModel), m_skills(skills), m_meetings(meetings)
{
    // The calendars answer later: read before the first click, the page's first frame shows
    // the days' meetings instead of their loading.
    if (settledStart && m_meetings)
        settledStart->run([this](std::function<void()> done) {
            readMeetingsAheadOfThePage();
            done();
        });
    // Skipped while hidden, since showPage sets the filter bar and refreshes the model anyway.
    // Before makePage has run there is no view, and the test covers that too.
    connect(&host, &ScreenHost::searchChanged, this, [this] {
        if (m_view && m_view->isVisible())
            refilter();
    });
    connect(&host.queries(), &WorkspaceQueries::tasksChanged, this, [this] {
        if (m_view && m_view->isVisible())
            refilter();
    });
    // Coming back to the application, perhaps on another day, reads the routines, their answers
    // and the meetings again.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive && m_view && m_view->isVisible())
                    m_model->refresh();
            });
    m_nextDay->setObjectName(QLatin1String(nextDayTimerName));
    m_nextDay->setSingleShot(true);
    connect(m_nextDay, &QTimer::timeout, this, [this] {
        // A hidden page is not refreshed, but the timer is set again either way, so the chain of
        // days goes on.
        if (m_view && m_view->isVisible())
            m_model->refresh();
        waitForTheNextDay();
    });
}

// Does nothing once the page exists, as its model then reads the meetings, nor during an account
// reset or while the write gate refuses.
void UpcomingScreenProvider::readMeetingsAheadOfThePage()
{
    if (m_view || m_host.localAccountResetInProgress() || m_host.writeGate().refusal())
        return;
    UpcomingPlannerPageModel::readMeetingsAhead(
        *m_meetings, m_defaults, m_host.screenContext().clock().now(), TaskCalendar::current());
    m_readMeetingsAhead = true;
}

// Needs the model's calendar, so the first call comes at the end of makePage. The timer fires once
// and each call sets it for a single day change: at 23:59:30 it waits 30000 + 1000 = 31000 ms.
// msecsTo counts elapsed time, so days of 23 or 25 hours come out right.
void UpcomingScreenProvider::waitForTheNextDay()
{
    const TaskCalendar& calendar = m_model->calendar();
    const QDateTime now = m_host.screenContext().clock().now();
    const QDateTime nextDay = RollingCalendarLogic::startOfNextDay(now, calendar);
    if (!nextDay.isValid())
        return;
    // A second into the next day, so the refresh reads the new day.
    m_nextDay->start(std::chrono::milliseconds(now.msecsTo(nextDay) + 1000));
}

// The planner goes first: its popovers and session read the model it is given.
UpcomingScreenProvider::~UpcomingScreenProvider()
{
    // The model and the timeline host are the view's children and go with it. If the page was
    // already deleted, the pointer is null and this does nothing.
    delete m_view.data();
}

QList<TaskFilter::Kind> UpcomingScreenProvider::destinations() const
{
    return {TaskFilter::Kind::upcoming};
}

UpcomingPlannerView* UpcomingScreenProvider::planner() const
{
    // Null until makePage has built the page.
    return m_view;
}

// Later calls return the same page, so the connections below are made once and do not double.
QWidget* UpcomingScreenProvider::makePage(const TaskFilter&)
{
    if (m_view)
        return m_view;
    m_timelineHost = new TodayTimelineWindowHost(
        m_actions.placements, m_actions.meetings, m_actions.meetingSubmission,
        m_actions.meetingPresenterID, m_defaults, m_actions.externalTasks);
    // The lambdas below capture this reference, which names the host object itself and not a
    // local, so they stay usable after makePage returns, for as long as the host lives.
    TodayTimelineWindowHost& timeline = *m_timelineHost;
    m_model = new UpcomingPlannerPageModel(
        {m_defaults, m_host.screenContext().clock(), [&timeline] { return timeline.routines(); },
         m_languageModel, m_skills, m_meetings, m_actions.meetingSubmission, &m_host,
         m_actions.externalTasks});
    // The imported tasks come and go with each refresh, and a plan moves them.
    if (m_actions.externalTasks)
        connect(m_actions.externalTasks, &ExternalTaskSurfaceStore::resolvedTasksChanged, m_model,
                &UpcomingPlannerPageModel::refresh);
    // Runs whenever the view asks for creation inputs, so open tasks and routines are current. The
    // time zone is replaced by the planner's own, to match the days it shows.
    m_view = new UpcomingPlannerView(*m_model, m_host.screenContext().clock(), [this, &timeline] {
        TimelineCreationInputs inputs = timeline.creationInputs();
        const TaskCalendar& calendar = m_model->calendar();
        inputs.timeZone = calendar.timeZone();
        inputs.openTasks = TimelineCreationChoices::openTasks(m_host.queries().tasks());
        const auto& draft = m_model->draft();
        // Routines are chosen for the start of the open block, which may be days ahead; without a
        // block, the model's current time stands in.
        inputs.routines = TimelineCreationChoices::routines(
            timeline.routines(), draft ? draft->interval.start : m_model->currentNow(), calendar);
        return inputs;
    });
    // Owned by the page, they stay as long as the planner that reads through them.
    m_model->setParent(m_view);
    m_timelineHost->setParent(m_view);
    FreeSpaceClicks::watch(m_view, m_host);
    ScreenFilterBar::connect(*m_view->filterBar(), m_host);
    connect(m_view, &UpcomingPlannerView::selectionRequested, this,
            [this](IssueTask* task) { m_host.setSelectedTask(task); });
    connect(m_view, &UpcomingPlannerView::eventRequested, this,
            [this](const CalendarEventSummary& event) {
                // The callback is optional; without it, pressing a meeting's card has no effect
                // here.
                if (m_actions.showCalendarEvent)
                    m_actions.showCalendarEvent(event);
            });
    TaskActions& tasks = m_actions.tasks;
    connect(m_view, &UpcomingPlannerView::toggleRequested, this,
            [&tasks](IssueTask* task) { tasks.toggleTask(task); });
    waitForTheNextDay();
    return m_view;
}

// Expects makePage to have run. The reset state is passed on before the model refreshes, so the
// refresh works under it, and the host's selection is applied last.
void UpcomingScreenProvider::showPage(const TaskFilter&)
{
    m_model->setLocalAccountResetInProgress(m_host.localAccountResetInProgress());
    ScreenFilterBar::show(*m_view->filterBar(), m_host);
    m_model->refreshWithHostTasks();
    m_view->setSelectedTask(m_host.selectedTask());
}

// The lighter path for a new search or changed tasks: the tasks are read again without the full
// refresh used on a return to the application or a new day.
void UpcomingScreenProvider::refilter()
{
    ScreenFilterBar::show(*m_view->filterBar(), m_host);
    m_model->readTasks();
}

#include "moc_UpcomingScreenProvider.cpp"
