/*
 * Supplies the settings record and resets its preferences in place, so pointers to the record stay
 * valid. Neither function saves; the insert and the new values wait in the model context.
 */
#include "Commands/SettingsCommands.h"

#include "Model/Settings/AppSettings.h"
#include "Platform/Store/ModelContext.h"

namespace IssueCommands {

AppSettings* ensureSettings(const QList<AppSettings*>& existingSettings,
                            Store::ModelContext& modelContext)
{
    if (!existingSettings.isEmpty())
        return existingSettings.first();
    return modelContext.insert(std::make_unique<AppSettings>());
}

void resetSettings(AppSettings& settings, const QDateTime& now)
{
    // Defaults are read from a fresh Fields rather than repeated here, so they have a single
    // source. A preference added to Fields is reset only once it has its own line below.
    const AppSettings::Fields defaults;
    settings.setTrackingEnabled(defaults.trackingEnabled);
    settings.setPrivateModeEnabled(defaults.privateModeEnabled);
    settings.setIdleThresholdMinutes(defaults.idleThresholdMinutes);
    settings.setHeartbeatSeconds(defaults.heartbeatSeconds);
    settings.setBreakReminderMinutes(defaults.breakReminderMinutes);
    settings.setHydrationReminderMinutes(defaults.hydrationReminderMinutes);
    settings.setLunchStartHour(defaults.lunchStartHour);
    settings.setLunchEndHour(defaults.lunchEndHour);
    settings.setDinnerStartHour(defaults.dinnerStartHour);
    settings.setDinnerEndHour(defaults.dinnerEndHour);
    settings.setCalendarBlocksNotifications(defaults.calendarBlocksNotifications);
    settings.setRitualNotificationsEnabled(defaults.ritualNotificationsEnabled);
    // Clears the time of the last sync, so no earlier sync is on record after a reset.
    settings.setLastRitualNotificationSyncAt(std::nullopt);
    settings.setCloudSyncEnabled(defaults.cloudSyncEnabled);
    settings.setStoreFullWindowTitles(defaults.storeFullWindowTitles);
    settings.setStoreURLQueryStrings(defaults.storeURLQueryStrings);
    settings.setUpdatedAt(now);
}

} // namespace IssueCommands
