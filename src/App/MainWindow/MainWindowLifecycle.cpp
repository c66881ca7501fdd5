/*
 * Turns a window's events, an account reset, a meeting's phases and changes of settings into calls
 * on the navigation, the window state and the app's services. windowShown records the values that
 * later changes are compared with and runs the start-up chain, part of it put off by
 * afterFirstFrame. The follow methods then answer signals by comparing present values with the
 * recorded ones; m_isShown and the optional m_taskTagNames make them ignore signals while the
 * window is not up. The navigation calls back through the NavigationTarget overrides at the end.
 */
#include "App/MainWindow/MainWindowLifecycle.h"

#include "Integrations/AccountSession/AccountSession.h"
#include "Integrations/Services/ConnectedServices.h"

#include "Activity/NoActiveTaskNotificationScheduler.h"
#include "Activity/TrackerPreferences.h"
#include "App/MainWindow/MainWindowState.h"
#include "App/Navigation/MainWindowNavigation.h"
#include "App/Services/AppRuntimeServices.h"
#include "Commands/SettingsCommands.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/NotificationCenter.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/ScreenContext.h"
#include "Tasks/Actions/TaskCreation.h"
#include "Tasks/Planning/PeriodicDayOrganizer.h"
#include "Timeline/Creation/MeetingSaveLock.h"

#include <QFutureWatcher>

namespace {

// Calling an empty std::function throws std::bad_function_call, and the start-up steps may be
// empty, so they are tested here before the call.
void runIfPresent(const std::function<void()>& step)
{
    if (step)
        step();
}

} // namespace

MainWindowLifecycle::MainWindowLifecycle(const MainWindowServices& services, MainWindowState& state,
                                         TaskCreation& taskCreation, MainWindowStartupWork work,
                                         QObject* parent)
    : QObject(parent), m_services(services), m_state(state), m_taskCreation(taskCreation),
      m_work(std::move(work)),
      m_navigation(new MainWindowNavigation(services.navigator, *this, this))
{
    // consumeNavigatorRequests takes the requests instead, so that windowKeyChanged can claim a
    // locked meeting's recovery before it.
    m_navigation->setTakesRequestsWhenKey(false);
    if (m_work.organizeDay) {
        m_periodicOrganizer =
            new PeriodicDayOrganizer({[] {
                                          return Platform::UserDefaults::standard()
                                              .boolValue(PeriodicDayOrganizer::intrusiveDefaultsKey)
                                              .value_or(false);
                                      },
                                      [this] { return m_state.hasUnscheduledTodayTasks(); },
                                      m_work.organizeDay,
                                      {}},
                                     this);
        connect(&Platform::UserDefaults::standard(), &Platform::UserDefaults::valueChanged, this,
                [this](const QString& key) {
                    if (key == PeriodicDayOrganizer::intrusiveDefaultsKey && m_isShown)
                        restartPeriodicOrganizer();
                });
    }
    connect(&Platform::NotificationCenter::defaultCenter(), &Platform::NotificationCenter::posted,
            this, [this](const QString& name) {
                if (name == LocalAccountLifecycle::willResetNotification)
                    suspendForAccountReset();
                else if (name == LocalAccountLifecycle::didResetNotification)
                    resumeAfterAccountReset();
            });
    // This signal also reports changes unrelated to tracking, such as a newly selected filter, so
    // the slot compares with the stored switches before it acts.
    connect(&state, &MainWindowState::changed, this, &MainWindowLifecycle::followTrackingSwitches);
    connect(&state, &MainWindowState::tasksChanged, this, &MainWindowLifecycle::followTaskTagNames);
    connect(&Platform::UserDefaults::standard(), &Platform::UserDefaults::valueChanged, this,
            [this](const QString& key) {
                if (key == TrackerPreferences::automaticEnabledKey)
                    followTrackingSwitches();
            });
    if (TimelineMeetingSubmission* meeting = services.meetingSubmission)
        connect(meeting, &TimelineMeetingSubmission::phaseChanged, this,
                &MainWindowLifecycle::meetingPhaseChanged);
}

MainWindowLifecycle::~MainWindowLifecycle()
{
    m_startupTask.cancel();
}

const QUuid& MainWindowLifecycle::registrationID() const
{
    return m_navigation->windowID();
}

// The order matters: the switches are recorded before later steps can change them, the window
// registers before it claims or restores anything, and the settings record is ensured before the
// migrations and services run.
void MainWindowLifecycle::windowShown(bool isKey)
{
    m_isKey = isKey;
    m_isShown = true;
    m_trackingSwitches = currentTrackingSwitches();
    restartPeriodicOrganizer();
    // A window shown while the local data are deleted waits for the reset to end to start.
    const bool resetting = m_state.writeGate().refusal().has_value();
    // The write gate's refusal stands for a running reset, which a window created after
    // willResetNotification was posted has not been told of.
    m_state.setLocalAccountResetInProgress(resetting);
    m_navigation->windowAppeared(isKey);
    // The first frame may have listed only the first of today's tasks.
    afterFirstFrame([this] { m_state.queries().completeDayTasks(); });
    if (resetting)
        return;
    TimelineMeetingSubmission* meeting = m_services.meetingSubmission;
    if (isKey && meeting && MeetingSaveLock::isLocked(meeting->phase()))
        meeting->claimRecoveryPresentation(registrationID());
    m_navigation->restorePendingRequest();
    ensureSettings();
    runIfPresent(m_work.createAutomaticBackupIfNeeded);
    runIfPresent(m_work.migrateLegacyProjectStructure);
    runIfPresent(m_work.synchronizeTagDefinitions);
    runIfPresent(m_work.migrateLegacyLocalizedContent);
    // Until this step runs, m_taskTagNames is empty and followTaskTagNames returns early. Names
    // and texts are read from the same tasks, as later changes are compared with both.
    afterFirstFrame([this] {
        m_taskTagNames = TaskLogic::allTags(m_state.queries().tasks());
        m_taskTagTexts.readAll(m_state.queries().tasks());
    });
    if (!m_services.flags.isIsolated()) {
        // The tracker's first sample, the global key's grab and the usage loop show nothing in
        // the first frame.
        afterFirstFrame([this] { startRuntimeServices(); });
        runIfPresent(m_work.maybeAutoOrganizeDay);
        if (!m_services.runtimeServices.lifecycle().didEvaluateLaunchNotification) {
            // The flag lives in the shared runtime services and is set before the check is queued,
            // so a second window shown before the first frame does not queue it again.
            m_services.runtimeServices.setDidEvaluateLaunchNotification(true);
            afterFirstFrame([this] {
                NoActiveTaskNotificationScheduler::schedule(
                    NoActiveTaskNotificationTrigger::launch, m_state.queries().tasks(),
                    m_services.notificationCenter, Platform::UserDefaults::standard(), false,
                    TaskCalendar::current(), m_state.screenContext().clock().now().toLocalTime());
            });
        }
        // The rituals' restore reads the notification schedule, which waits for the frame too.
        afterFirstFrame([this] { startStartupTask(); });
        runIfPresent(m_work.checkForAppUpdate);
    }
    consumeNavigatorRequests();
}

void MainWindowLifecycle::afterFirstFrame(std::function<void()> step)
{
    if (m_work.afterFirstFrame)
        m_work.afterFirstFrame(std::move(step));
    else
        step();
}

void MainWindowLifecycle::windowKeyChanged(bool isKey)
{
    m_isKey = isKey;
    m_navigation->windowKeyChanged(isKey);
    if (!isKey)
        return;
    // The claim comes before the requests are taken. While the phase is locked acceptsNavigation
    // answers false, and meetingPhaseChanged takes the requests once the save is over.
    TimelineMeetingSubmission* meeting = m_services.meetingSubmission;
    if (meeting && MeetingSaveLock::isLocked(meeting->phase()))
        meeting->claimRecoveryPresentation(registrationID());
    consumeNavigatorRequests();
}

void MainWindowLifecycle::windowClosed()
{
    m_isShown = false;
    m_taskTagNames.reset();
    if (m_periodicOrganizer)
        m_periodicOrganizer->cancel();
    cancelBackgroundWork();
    m_navigation->windowClosed();
    if (TimelineMeetingSubmission* meeting = m_services.meetingSubmission) {
        meeting->clearOpenCreationDraft(registrationID());
        meeting->releaseRecoveryPresentation(registrationID());
    }
}

void MainWindowLifecycle::consumeNavigatorRequests()
{
    m_navigation->takeWaitingRequests();
}

// The in-progress mark goes up before anything is torn down. The start-up task is cancelled and
// the services are suspended before the state returns to Today, so the selection is cleared last.
void MainWindowLifecycle::suspendForAccountReset()
{
    m_state.setLocalAccountResetInProgress(true);
    if (TimelineMeetingSubmission* meeting = m_services.meetingSubmission)
        meeting->clearAfterAccountReset();
    cancelBackgroundWork();
    m_services.runtimeServices.suspend();
    m_state.resetForAccountReset();
}

void MainWindowLifecycle::resumeAfterAccountReset()
{
    m_state.setLocalAccountResetInProgress(false);
    // A reset under way at the first frame dropped the steps waiting for it.
    m_state.queries().completeDayTasks();
    ensureSettings();
    if (!m_services.flags.isIsolated())
        startRuntimeServices();
}

void MainWindowLifecycle::cancelBackgroundWork()
{
    m_startupTask.cancel();
    // hasStartupTask tells whether a task was started and not cancelled since; it stays true after
    // the task has finished.
    m_hasStartupTask = false;
}

void MainWindowLifecycle::restartPeriodicOrganizer()
{
    if (m_periodicOrganizer)
        m_periodicOrganizer->restart(m_services.flags.isIsolated());
}

void MainWindowLifecycle::ensureSettings()
{
    IssueCommands::ensureSettings(m_state.queries().appSettings(), m_services.modelContext);
}

// Runs at a showing and again after a reset. ensureRunning is repeated each time, while the
// connection below is made once per lifecycle.
void MainWindowLifecycle::startRuntimeServices()
{
    // The periodic sharing uploads for, and revokes through, the process's account session.
    AccountSession& session = m_services.connectedServices.accountSession();
    m_services.runtimeServices.ensureRunning(m_services.modelContext, m_services.navigator,
                                             &session);
    // A profile that settles while the window is shown shares at once, not at the next pass.
    m_sharedProfileID = session.settledProfileID();
    // The profile was recorded anew above, but a second connection would sync twice for one
    // change; Qt::UniqueConnection cannot prevent that for a lambda.
    if (m_watchesSharedProfile)
        return;
    m_watchesSharedProfile = true;
    connect(&session, &AccountSession::changed, this, [this, &session] {
        // Going from no profile to profile A syncs once; a further signal with A still settled
        // returns here; going back to no profile differs again and syncs.
        if (session.settledProfileID() == m_sharedProfileID)
            return;
        m_sharedProfileID = session.settledProfileID();
        m_services.runtimeServices.syncSettledProfile();
    });
}

// Restores the ritual notifications, then re-plans the task reminders unless a reset began,
// one happened meanwhile, or the task was replaced or cancelled.
void MainWindowLifecycle::startStartupTask()
{
    // Ends the run of an earlier showing. A fresh source is needed because the cancelled one would
    // stop the new run too.
    m_startupTask.cancel();
    m_startupTask = Platform::CancellationSource();
    m_hasStartupTask = true;
    const LocalAccountLifecycle::Snapshot generation = LocalAccountLifecycle::snapshot();
    // A copy, so that the closure asks about its own run: m_startupTask may by then hold the
    // source of a later one.
    const Platform::CancellationSource task = m_startupTask;
    // Both tests are made when the restore has ended, not when it starts, as the window may close
    // or the data be reset in between.
    auto synchronize = [this, generation, task] {
        if (task.isCancelled() || !LocalAccountLifecycle::isCurrent(generation))
            return;
        runIfPresent(m_work.synchronizeTaskNotifications);
    };
    if (!m_work.restoreRitualNotifications) {
        synchronize();
        return;
    }
    // The watcher goes with the window, so a restore that ends after it does nothing.
    auto* restore = new QFutureWatcher<void>(this);
    // Connected before setFuture, so that a future already finished still reports its end.
    connect(restore, &QFutureWatcher<void>::finished, this, [restore, synchronize] {
        restore->deleteLater();
        synchronize();
    });
    restore->setFuture(m_work.restoreRitualNotifications());
}

void MainWindowLifecycle::meetingPhaseChanged(TimelineMeetingSubmissionPhase from,
                                              TimelineMeetingSubmissionPhase to)
{
    // Leaving a locked phase takes the requests held back during the save, whether or not this
    // window is key. Entering one, or moving between two locked phases, makes the key window claim
    // the recovery; a change between two unlocked phases does nothing.
    if (!MeetingSaveLock::isLocked(to) && MeetingSaveLock::isLocked(from))
        consumeNavigatorRequests();
    else if (MeetingSaveLock::isLocked(to) && m_isKey)
        m_services.meetingSubmission->claimRecoveryPresentation(registrationID());
}

MainWindowLifecycle::TrackingSwitches MainWindowLifecycle::currentTrackingSwitches() const
{
    TrackingSwitches switches{TrackerPreferences::automaticTrackingEnabled(), {}, {}};
    if (const QList<AppSettings*>& records = m_state.queries().appSettings(); !records.isEmpty()) {
        switches.trackingEnabled = records.first()->trackingEnabled();
        switches.privateModeEnabled = records.first()->privateModeEnabled();
    }
    return switches;
}

// Changes seen after the window was shown; the first value is no change.
// A tag name that appears on a task gets its definition; the names the window first shows
// with were settled by the start-up chain.
void MainWindowLifecycle::followTaskTagNames()
{
    if (!m_taskTagNames)
        return;
    // Read on every change: the query announces the next save only once its results were read.
    const WorkspaceQueries& queries = m_state.queries();
    const QList<IssueTask*>& tasks = queries.tasks();
    // Only a task's tags coming, going or changing can change the names.
    if (!m_taskTagTexts.follow(queries.announcedTaskRows(),
                               [&](qint64 rowId) { return queries.taskOfRow(rowId); }))
        return;
    QStringList names = TaskLogic::allTags(tasks);
    // If a second task gets a tag "casa" that another already carries, the texts changed but the
    // distinct names did not, and no definition is needed.
    if (names == *m_taskTagNames)
        return;
    // Stored before the call below, so that if a save made there brings this method back, it finds
    // nothing new.
    m_taskTagNames = std::move(names);
    if (m_work.synchronizeTagDefinitions)
        m_work.synchronizeTagDefinitions();
}

void MainWindowLifecycle::followTrackingSwitches()
{
    if (!m_isShown)
        return;
    const TrackingSwitches before = m_trackingSwitches;
    const TrackingSwitches now = currentTrackingSwitches();
    // Stored before the tracker is told, so that a nested change signal compares with the new
    // values and does not pulse again.
    m_trackingSwitches = now;
    ActivityTracking* tracker = m_services.runtimeServices.tracker();
    // A missing record counts as tracking off here: from none to false is no change, from none to
    // true pulses.
    const bool pairChanged =
        before.automatic != now.automatic ||
        before.trackingEnabled.value_or(false) != now.trackingEnabled.value_or(false);
    if (tracker && pairChanged)
        tracker->pulse();
    // An empty optional equals neither true nor false, so a record that first appears with
    // tracking on is not a resume; a change from false to true is.
    if (before.trackingEnabled == false && now.trackingEnabled == true)
        NoActiveTaskNotificationScheduler::schedule(
            NoActiveTaskNotificationTrigger::recorderResume, m_state.queries().tasks(),
            m_services.notificationCenter, Platform::UserDefaults::standard(),
            m_services.flags.isIsolated(), TaskCalendar::current(),
            m_state.screenContext().clock().now().toLocalTime());
    // Compared without a default, unlike tracking above, so a record that appears with private
    // mode off pulses the tracker as well.
    if (tracker && before.privateModeEnabled != now.privateModeEnabled)
        tracker->pulse();
}

bool MainWindowLifecycle::acceptsNavigation() const
{
    return !MeetingSaveLock::isLocked(m_state.meetingPhase());
}

void MainWindowLifecycle::showFilter(const TaskFilter& filter)
{
    m_state.showClaimedFilter(filter);
}

void MainWindowLifecycle::openTask(const QString& stableID)
{
    m_taskCreation.openRequestedTask(stableID);
}

// False tells the navigation that the palette did not open. The state is set before the signal, so
// a listener finds the palette presented.
bool MainWindowLifecycle::openCommandPalette()
{
    if (!m_state.writeGate().permit(WriteGate::Guard::globalAction))
        return false;
    m_state.setCommandPalettePresented(true);
    emit commandPaletteRequested();
    return true;
}

void MainWindowLifecycle::openQuickCapture()
{
    m_state.openRequestedQuickCapture();
}

#include "moc_MainWindowLifecycle.cpp"
