// The delivery styles of the three kinds of local notification and the sound name, kept in the
// user defaults. A style that is absent or names no style reads as `bannerSound`; whatever the
// sound name holds (the one name known is "classic"), a notification that plays a sound plays
// the desktop's default one. No screen writes these keys; the settings reset removes them.
#pragma once

#include "Model/Settings/NotificationStyle.h"
#include "Platform/Defaults/UserDefaults.h"

namespace NotificationPreferences {

inline const QString ritualStyleKey = QStringLiteral("notif.style.ritual");
inline const QString taskReminderStyleKey = QStringLiteral("notif.style.taskReminder");
inline const QString ruleNotifyStyleKey = QStringLiteral("notif.style.ruleNotify");
inline const QString soundKey = QStringLiteral("notif.sound");

NotificationStyle
style(const QString& key,
      const Platform::UserDefaults& defaults = Platform::UserDefaults::standard());
// Routines and rituals share this style.
inline NotificationStyle
ritualStyle(const Platform::UserDefaults& defaults = Platform::UserDefaults::standard())
{
    return style(ritualStyleKey, defaults);
}
inline NotificationStyle
taskReminderStyle(const Platform::UserDefaults& defaults = Platform::UserDefaults::standard())
{
    return style(taskReminderStyleKey, defaults);
}

// Removes the three styles and the sound, in that order.
void reset(Platform::UserDefaults& defaults = Platform::UserDefaults::standard());

} // namespace NotificationPreferences
