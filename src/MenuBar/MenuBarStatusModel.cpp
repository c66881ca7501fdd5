/*
 * Keeps a snapshot of records and preferences that a refresh replaces as a whole before it emits
 * the change signal. Saves in the store, the automatic-tracking preference, the reset notices and
 * the model's own actions all lead to that refresh. Actions that change a timer or the settings do
 * not rely on the snapshot: they fetch the record or sessions they need again and make the change
 * through the write gate. The record pointers belong to the context, so they are good only until
 * the next refresh.
 */
#include "MenuBar/MenuBarStatusModel.h"

#include "Activity/ActivityTracking.h"
#include "Activity/ManualTimerController.h"
#include "Activity/NoActiveTaskNotificationScheduler.h"
#include "Activity/TrackerPreferences.h"
#include "Commands/TimerCommands.h"
#include "MenuBar/MenuBarRecords.h"
#include "MenuBar/MenuBarRoutes.h"
#include "MenuBar/MenuBarTaskChoices.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/NotificationCenter.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Store/ModelContext.h"

// The gate is declared before the lock flag and must stay so, because the flag's first value is
// asked of the gate.
MenuBarStatusModel::MenuBarStatusModel(Store::ModelContext& modelContext, MenuBarRoutes& routes,
                                       std::function<ActivityTracking*()> tracker,
                                       Platform::UserNotificationCenter& notificationCenter,
                                       Platform::UserDefaults& defaults, bool isIsolated,
                                       QObject* parent)
    : QObject(parent), m_modelContext(modelContext), m_routes(routes),
      m_tracker(std::move(tracker)), m_notificationCenter(notificationCenter), m_defaults(defaults),
      m_isIsolated(isIsolated), m_gate(modelContext), m_isResetLocked(m_gate.refusal().has_value())
{
    // The context's autosave ends with a didSave too, so changes made here without a save
    // come back through the same path as changes made elsewhere.
    connect(&m_modelContext, &Store::ModelContext::didSave, this, [this] {
        // Saves made while the panel is hidden are skipped here; the refresh in setPresented
        // catches up with them.
        if (m_isPresented)
            refresh();
    });
    connect(&m_defaults, &Platform::UserDefaults::valueChanged, this, [this](const QString& key) {
        if (m_isPresented && key == TrackerPreferences::automaticEnabledKey)
            refresh();
    });
    connect(&Platform::NotificationCenter::defaultCenter(), &Platform::NotificationCenter::posted,
            this, [this](const QString& name) {
                if (name != LocalAccountLifecycle::willResetNotification &&
                    name != LocalAccountLifecycle::didResetNotification)
                    return;
                // The first notice sets the lock and the second clears it. Unlike the two handlers
                // above, this one also acts while the panel is hidden.
                m_isResetLocked = name == LocalAccountLifecycle::willResetNotification;
                // After a reset the records read before it may be gone.
                refresh();
            });
    refresh();
}

void MenuBarStatusModel::setPresented(bool isPresented)
{
    m_isPresented = isPresented;
    if (!isPresented)
        return;
    m_isResetLocked = m_gate.refusal().has_value();
    // Must come before the refresh, which observes the flag. If tracking was off when the panel
    // was hidden and was turned on elsewhere, opening the panel would otherwise post the reminder.
    m_trackingWatch.reset();
    refresh();
}

void MenuBarStatusModel::refresh()
{
    // The order matters: today's tasks and the paused task are picked from the list fetched here,
    // and the tracking watch needs the new settings and tasks. The signal goes last, so listeners
    // never read a half-replaced snapshot.
    m_settings = MenuBarRecords::settingsRecord(m_modelContext);
    m_activeSessions = MenuBarRecords::activeSessions(m_modelContext);
    m_tasks = MenuBarRecords::tasks(m_modelContext);
    m_todaysTasks = MenuBarTaskChoices::todaysTasks(m_tasks, TaskCalendar::current(),
                                                    m_modelContext.clock().now().toLocalTime());
    m_automaticTracking = TrackerPreferences::automaticTrackingEnabled(m_defaults);
    m_pausedTask =
        MenuBarTaskChoices::pausedTask(m_tasks, TrackerPreferences::pausedTaskStableID(m_defaults));
    watchTracking();
    emit changed();
}

std::optional<DesignSystem::TrackingSettings> MenuBarStatusModel::trackingSettings() const
{
    return MenuBarRecords::trackingSettings(m_settings);
}

ActiveTaskSession* MenuBarStatusModel::runningTimer() const
{
    // With several sessions the first one stands for the timer, the same choice that stop and
    // pause make.
    return m_activeSessions.isEmpty() ? nullptr : m_activeSessions.first();
}

bool MenuBarStatusModel::trackingEnabled() const
{
    // A missing record counts as off here, whereas trackingSettings keeps the two apart.
    return m_settings && m_settings->trackingEnabled();
}

QList<IssueTask*> MenuBarStatusModel::switchableTasks() const
{
    return MenuBarTaskChoices::switchableTasks(m_todaysTasks, runningTimer());
}

MenuBarHeroContent MenuBarStatusModel::heroContent() const
{
    return MenuBarHeroContent::make(runningTimer(), m_automaticTracking, trackingSettings(),
                                    m_pausedTask);
}

QString MenuBarStatusModel::timerSectionTitle() const
{
    return m_automaticTracking ? QStringLiteral("Tarefa associada")
                               : QStringLiteral("Timer da tarefa");
}

// The shared path of both recording switches. Without a record it does nothing, not even a
// refresh.
template <class Change> void MenuBarStatusModel::changeSettings(Change change)
{
    // Fetched again because the snapshot may be stale, for instance after the panel was hidden.
    AppSettings* record = MenuBarRecords::settingsRecord(m_modelContext);
    if (!record)
        return;
    // A failed save is logged and rolled back, so the panel shows what is stored.
    const bool saved = m_gate.runAlone(WriteGate::saveFailedText, [&](Store::ModelContext& store) {
        change(*record, store.clock().now());
    });
    // Leaves before the tracker step, so the tracker is not run for a change that was not stored.
    if (!saved)
        return refresh();
    // The function may be empty, and calling an empty one throws, so it is tested before its
    // result is. The step comes before the refresh, which then also reads what the step changed.
    if (ActivityTracking* tracker = m_tracker ? m_tracker() : nullptr)
        tracker->pulse();
    refresh();
}

void MenuBarStatusModel::toggleTracking()
{
    changeSettings([](AppSettings& record, const QDateTime& now) {
        // Decided on the record just fetched, not on the value the panel last showed.
        if (record.trackingEnabled())
            IssueCommands::pauseTracking(record, now);
        else
            IssueCommands::resumeTracking(record, now);
    });
}

void MenuBarStatusModel::setPrivateMode(bool isEnabled)
{
    changeSettings([isEnabled](AppSettings& record, const QDateTime& now) {
        IssueCommands::setPrivateMode(record, isEnabled, now);
    });
}

void MenuBarStatusModel::start(IssueTask& task)
{
    const bool started = m_gate.stage([&](Store::ModelContext& store) {
        ManualTimerController::start(task, MenuBarRecords::activeSessions(store), store,
                                     currentTrackingEnabled(), store.clock().now(), m_defaults);
    });
    // The change is staged but not saved, so the panel reads again now instead of waiting for the
    // autosave's didSave. A refused change leaves the snapshot as it was.
    if (started)
        refresh();
}

void MenuBarStatusModel::stop()
{
    const QList<ActiveTaskSession*> sessions = MenuBarRecords::activeSessions(m_modelContext);
    // Checked before the gate, since the change below takes the first session and an empty list
    // has none.
    if (sessions.isEmpty())
        return;
    const bool stopped = m_gate.stage([&](Store::ModelContext& store) {
        ManualTimerController::stop(*sessions.first(), store, currentTrackingEnabled(),
                                    store.clock().now(), m_defaults);
    });
    if (stopped)
        refresh();
}

void MenuBarStatusModel::pause()
{
    const QList<ActiveTaskSession*> sessions = MenuBarRecords::activeSessions(m_modelContext);
    if (sessions.isEmpty())
        return;
    const bool paused = m_gate.stage([&](Store::ModelContext& store) {
        ManualTimerController::pause(*sessions.first(), store, currentTrackingEnabled(),
                                     m_defaults);
    });
    // The refresh looks up the paused task through the preferences handed to the controller, so it
    // has to follow the pause.
    if (paused)
        refresh();
}

void MenuBarStatusModel::clearPausedTask()
{
    // The preference handler in the constructor reacts only to the automatic-tracking key, so the
    // refresh has to be asked for here.
    if (m_gate.run([this] { ManualTimerController::forgetPausedTask(m_defaults); }))
        refresh();
}

void MenuBarStatusModel::openTaskDetail(IssueTask* task)
{
    // Opening a task does not pass through the write gate, so the lock is tested here, before the
    // task is touched. A null task is ignored.
    if (!task || m_isResetLocked)
        return;
    m_routes.openTask(task->stableID());
}

void MenuBarStatusModel::openToday()
{
    if (m_isResetLocked)
        return;
    m_routes.openToday();
}

// Read at the moment an action runs, since it decides whether a stopped timer also records
// an activity segment.
bool MenuBarStatusModel::currentTrackingEnabled()
{
    const AppSettings* record = MenuBarRecords::settingsRecord(m_modelContext);
    return record && record->trackingEnabled();
}

void MenuBarStatusModel::watchTracking()
{
    // A missing record must stay none rather than become off; otherwise a new record that is
    // already on would look like a resumed one.
    const std::optional<bool> tracking =
        m_settings ? std::optional<bool>(m_settings->trackingEnabled()) : std::nullopt;
    if (m_trackingWatch.observe(tracking))
        postTrackingResumedReminder();
}

// The tasks as they are now go with the reminder; later changes do not affect it.
void MenuBarStatusModel::postTrackingResumedReminder()
{
    NoActiveTaskNotificationScheduler::schedule(
        NoActiveTaskNotificationTrigger::recorderResume, m_tasks, m_notificationCenter, m_defaults,
        m_isIsolated, TaskCalendar::current(), m_modelContext.clock().now().toLocalTime());
}

#include "moc_MenuBarStatusModel.cpp"
