// Restoring the default preferences: the settings record's tracking, reminder, meal,
// notification and sync preferences, the window's appearance and planner switches, the
// notification and ritual preferences, the built-in routines and a fixed list of remembered
// values. Records, user routines, Keychain items and files stay. Afterwards the local
// notifications are planned again, in the background.
#pragma once

#include "App/LocalAccount/AccountActionWindow.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QDateTime>
#include <QList>
#include <functional>

class AppSettings;

namespace SettingsReset {

inline const QString openTimelineDraftMessage =
    QStringLiteral("Conclua ou cancele o bloco aberto na Timeline antes de restaurar os padrões.");

// False when a guard refuses (it has shown why) and nothing changed. Otherwise resets at
// once through the window's gate, staged for the store's automatic save, and runs each step of
// `replanNotifications` in order on a later turn of the event loop.
bool resetSettings(const AccountActionWindow& window, AppSettings& settings, const QDateTime& now,
                   QList<std::function<void()>> replanNotifications,
                   Platform::UserDefaults& defaults = Platform::UserDefaults::standard());

} // namespace SettingsReset
