/*
 * Reads and writes both settings directly in the given defaults, applying the fallbacks while
 * reading, so a read never fills in an absent key.
 */
#include "Activity/TrackerPreferences.h"

namespace TrackerPreferences {

bool automaticTrackingEnabled(Platform::UserDefaults& defaults)
{
    return defaults.boolValue(automaticEnabledKey).value_or(true);
}

void setAutomaticTrackingEnabled(bool isEnabled, Platform::UserDefaults& defaults)
{
    defaults.setBool(automaticEnabledKey, isEnabled);
}

std::optional<QString> pausedTaskStableID(Platform::UserDefaults& defaults)
{
    std::optional<QString> stored = defaults.stringValue(pausedTaskStableIDKey);
    // The setter below never stores an empty text, but one found here still reads as none, so
    // callers need only test for a value.
    if (!stored || stored->isEmpty())
        return std::nullopt;
    return stored;
}

void setPausedTaskStableID(const std::optional<QString>& stableID, Platform::UserDefaults& defaults)
{
    if (!stableID || stableID->isEmpty())
        defaults.remove(pausedTaskStableIDKey);
    else
        defaults.setString(pausedTaskStableIDKey, *stableID);
}

} // namespace TrackerPreferences
