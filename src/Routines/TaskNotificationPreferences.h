// The switch of the task reminders, "task.notifications.remindersEnabled": on unless it holds
// the Boolean false. The settings page writes it; the settings reset sets it on.
#pragma once

#include "Platform/Defaults/UserDefaults.h"

namespace TaskNotificationPreferences {

inline const QString remindersEnabledKey = QStringLiteral("task.notifications.remindersEnabled");

inline bool
remindersEnabled(const Platform::UserDefaults& defaults = Platform::UserDefaults::standard())
{
    return defaults.boolValue(remindersEnabledKey).value_or(true);
}

} // namespace TaskNotificationPreferences
