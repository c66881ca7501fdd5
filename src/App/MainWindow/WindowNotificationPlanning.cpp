/*
 * Ties the window's notification replanner to the moments that call for it: startup, changed tasks
 * or routines, an import and a settings reset. Apart from the startup work, each is handed out as
 * a callback for others to run, and an isolated window gets empty ones. The callbacks hold `this`,
 * so this object must outlive their use. Restoring the rituals finishes later, and so checks again
 * that the window and the account generation still stand before it writes.
 */
#include "App/MainWindow/WindowNotificationPlanning.h"

#include "App/MainWindow/MainWindowState.h"
#include "Commands/WriteGate.h"
#include "Model/Routines/RoutineStore.h"
#include "Model/Settings/AppSettings.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/WorkspaceQueries.h"

WindowNotificationPlanning::WindowNotificationPlanning(MainWindowState& state,
                                                       Platform::UserNotificationCenter& center,
                                                       bool isIsolated,
                                                       Platform::UserDefaults& defaults)
    : m_state(state), m_isIsolated(isIsolated),
      m_replanner(
          NotificationSchedulingContext::standard(center, state.screenContext().clock(), defaults),
          [&state] {
              // Read at each call, so a switch changed later is noticed. Without a settings record
              // the rituals count as off.
              const QList<AppSettings*>& settings = state.queries().appSettings();
              return !settings.isEmpty() && settings.first()->ritualNotificationsEnabled();
          })
{
}

MainWindowStartupWork WindowNotificationPlanning::startupWork(MainWindowStartupWork work)
{
    if (m_isIsolated)
        return work;
    // Only these two steps are replaced; whatever else `work` holds is passed through.
    work.restoreRitualNotifications = [this] { return restoreRituals(); };
    work.synchronizeTaskNotifications = [this] {
        (void)m_replanner.replanTaskReminders(m_state.queries().tasks());
    };
    return work;
}

// A cancellation says nothing; another failure shows its text. Once the rituals and routines
// are planned under a permission that allows it, the settings record keeps the time.
QFuture<void> WindowNotificationPlanning::restoreRituals()
{
    if (!m_replanner.ritualsSwitchedOn())
        return QtFuture::makeReadyFuture();
    // Taken before the restore starts, so that `isCurrent` can tell afterwards whether the local
    // account changed generation meanwhile.
    const LocalAccountLifecycle::Snapshot generation = LocalAccountLifecycle::snapshot();
    // The window may close before the restore ends. This pointer then turns null, and the
    // continuation captures it instead of `this`.
    const QPointer<MainWindowState> state(&m_state);
    return m_replanner.restoreRituals().then(
        [state, generation](SchedulingResult<std::optional<RitualNotificationStatus>> restored) {
            if (!state)
                return;
            if (!restored.ok()) {
                const QString text = restored.error().description();
                // An error without a description falls back to `ritualFailureText`, so the window
                // does not show a blank message.
                if (restored.error().kind != NotificationSchedulingError::Kind::cancelled)
                    state->setSaveErrorMessage(text.isEmpty() ? ritualFailureText : text);
                return;
            }
            const auto& status = restored.value();
            // No status, a missing permission or an outdated generation leaves the recorded time
            // as it was.
            if (!status || !isAllowed(status->authorization) ||
                !LocalAccountLifecycle::isCurrent(generation))
                return;
            // Looked up again rather than kept from before the wait, as the record may have been
            // replaced or removed since.
            const QList<AppSettings*>& settings = state->queries().appSettings();
            if (settings.isEmpty())
                return;
            AppSettings* record = settings.first();
            state->writeGate().run(
                WriteGate::saveFailedText, [record](Store::ModelContext& context) {
                    record->setLastRitualNotificationSyncAt(context.clock().now());
                });
        });
}

std::function<void(const QList<IssueTask*>&)> WindowNotificationPlanning::taskReminderSync()
{
    // The empty function cannot be called, so the holder has to test it first; the same goes for
    // `routineSync` and `afterImport`.
    if (m_isIsolated)
        return {};
    return [this](const QList<IssueTask*>& tasks) { (void)m_replanner.replanTaskReminders(tasks); };
}

std::function<void(const QList<Routine>&)> WindowNotificationPlanning::routineSync()
{
    if (m_isIsolated)
        return {};
    return [this](const QList<Routine>& routines) { (void)m_replanner.replanRoutines(routines); };
}

std::function<void()> WindowNotificationPlanning::afterImport()
{
    if (m_isIsolated)
        return {};
    return [this] {
        const NotificationSchedulingContext& context = m_replanner.context();
        // The routines are read from the user defaults when the callback runs, so those just
        // imported are included; without defaults nothing is replanned.
        if (context.defaults)
            (void)m_replanner.replanRoutines(RoutineStore::all(*context.defaults));
    };
}

QList<std::function<void()>> WindowNotificationPlanning::afterSettingsReset()
{
    if (m_isIsolated)
        return {};
    // An isolated window gets an empty list instead, which needs no test before it is looped over.
    return {[this] { m_replanner.replanAfterSettingsReset(m_state.queries().tasks()); }};
}
