/*
 * Writes the default preferences in one staged change behind the account guard, then leaves the
 * notification replanning to a later turn of the event loop. The settings record and the stored
 * defaults are reset inside the same staged call, so a refused guard leaves both as they were.
 * Some keys get an explicit default value, others are removed so that their readers supply one.
 */
#include "App/LocalAccount/SettingsReset.h"

#include "Commands/SettingsCommands.h"
#include "Commands/WriteGate.h"
#include "Model/Routines/RoutineResponseStore.h"
#include "Model/Routines/RoutineStore.h"
#include "Routines/NotificationPreferences.h"
#include "Routines/RitualPreferencesStore.h"

#include <QCoreApplication>
#include <QStringList>

namespace SettingsReset {

namespace {

// Remembered values whose readers fall back to their own defaults once they are gone.
const QStringList rememberedKeys{
    QStringLiteral("notification.decision-history.v1"),
    QStringLiteral("calendar.autoIssue.processed"), QStringLiteral("todayViewMode"),
    QStringLiteral("activity.windowHours"), QStringLiteral("planner.lastAutoDay")};

void removeDefaultsKeys(Platform::UserDefaults& defaults, const QStringList& keys)
{
    for (const QString& key : keys)
        defaults.remove(key);
}

void resetStoredPreferences(Platform::UserDefaults& defaults)
{
    defaults.setBool(QStringLiteral("tracker.automaticEnabled"), true);
    defaults.setString(QStringLiteral("appearance.theme"), QStringLiteral("system"));
    defaults.setBool(QStringLiteral("planner.autoDaily"), true);
    defaults.setBool(QStringLiteral("planner.intrusive"), false);
    defaults.remove(QStringLiteral("tracker.pausedTaskStableID"));
    defaults.setBool(QStringLiteral("task.notifications.remindersEnabled"), true);
    NotificationPreferences::reset(defaults);
    RitualPreferencesStore::reset(defaults);
    RoutineStore::resetSystemRoutines(defaults);
    {
        // The block keeps the lock to this one removal; it is released before the remembered keys
        // go.
        const std::lock_guard lock(RoutineResponseStore::storageLock());
        defaults.remove(QString::fromLatin1(RoutineResponseStore::storageKey));
    }
    removeDefaultsKeys(defaults, rememberedKeys);
}

} // namespace

bool resetSettings(const AccountActionWindow& window, AppSettings& settings, const QDateTime& now,
                   QList<std::function<void()>> replanNotifications,
                   Platform::UserDefaults& defaults)
{
    if (!AccountActionGuard::permits(window, openTimelineDraftMessage))
        return false;
    window.writeGate.stage([&](Store::ModelContext&) {
        IssueCommands::resetSettings(settings, now);
        resetStoredPreferences(defaults);
    });
    // The list is moved into the queued call because the parameter is gone by the time it runs.
    // The call is bound to the application object, not to the window, so the steps may capture
    // only what still lives on that later turn.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [steps = std::move(replanNotifications)] {
            for (const auto& step : steps)
                step();
        },
        Qt::QueuedConnection);
    return true;
}

} // namespace SettingsReset
