// The process entry's guard: only one copy of the application runs for the user, since two
// would track activity, schedule notifications and write backups twice. A second launch (a
// launcher clicked while the window is open, or closed to the tray) brings the running copy to
// the front and ends; only when that copy does not answer does it show the launch-error alert
// (LaunchErrorAlert, drawn by the widgets). The isolation flags skip the guard.
#pragma once

#include "Platform/Instance/SingleInstanceLock.h"

#include <QString>
#include <functional>

struct ProcessFlags;

namespace OrvVelmoLauncher {

inline const QString launchErrorTitle =
    QStringLiteral("Não foi possível abrir o Orv-Velmo com segurança");
inline const QString anotherCopyText = QStringLiteral(
    "Outra cópia do Orv-Velmo já está aberta. Feche-a antes de iniciar esta versão para evitar rastreamento, notificações e backups duplicados.");

// The alert's text when the lock could not be taken; `reason` is the lock's own.
QString unusableLockText(const QString& reason);

enum class Outcome { startApplication, showLaunchError, showLockFailure };

// Takes the per-user lock unless a flag isolates the process: only a held lock starts.
Outcome decide(const ProcessFlags& flags, Platform::SingleInstanceLock& lock);

struct Steps {
    // Asks the running copy to come to the front; true when it did. `copyHoldsTheLock` when
    // another copy holds the lock, which may not have taken its name on the bus yet.
    std::function<bool(bool copyHoldsTheLock)> activateRunningCopy;
    std::function<void(const QString&)> showLaunchError;
    // Runs the event loop and returns its exit status.
    std::function<int()> startApplication;
};

// Runs the guard: with another copy running, or no lock to tell, activates a running copy, or
// shows the launch error with its text when none answers, and ends with 0; otherwise starts
// the application and returns its exit status. Call with the QApplication made.
int run(const ProcessFlags& flags, const Steps& steps,
        const QString& lockPath = Platform::SingleInstanceLock::defaultFilePath());

} // namespace OrvVelmoLauncher
