// The tracker's two preferences kept outside the store, in the user defaults: whether
// automatic tracking is switched on, and the task whose manual timer was paused (by its
// stableID), so that it can be resumed.
#pragma once

#include "Platform/Defaults/UserDefaults.h"

#include <QString>
#include <optional>

namespace TrackerPreferences {

inline const QString automaticEnabledKey = QStringLiteral("tracker.automaticEnabled");
inline const QString pausedTaskStableIDKey = QStringLiteral("tracker.pausedTaskStableID");

// A missing value, or one that is not a Bool, reads as on.
bool automaticTrackingEnabled(
    Platform::UserDefaults& defaults = Platform::UserDefaults::standard());
void setAutomaticTrackingEnabled(
    bool isEnabled, Platform::UserDefaults& defaults = Platform::UserDefaults::standard());

// None when nothing, an empty text or a value that is not a text is stored.
std::optional<QString>
pausedTaskStableID(Platform::UserDefaults& defaults = Platform::UserDefaults::standard());
// None or an empty text removes the key rather than storing an empty text.
void setPausedTaskStableID(const std::optional<QString>& stableID,
                           Platform::UserDefaults& defaults = Platform::UserDefaults::standard());

} // namespace TrackerPreferences
