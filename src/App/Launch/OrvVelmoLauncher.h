// The process entry's guard: only one copy of the application runs for the user, since two
// would track activity, schedule notifications and write backups twice. A second copy shows
// the launch-error alert (LaunchErrorAlert, drawn by the widgets) and ends; the isolation
// flags skip the guard.
#pragma once

#include <QString>
#include <functional>

struct ProcessFlags;
namespace Platform {
class SingleInstanceLock;
}

namespace OrvVelmoLauncher {

inline const QString launchErrorTitle =
    QStringLiteral("Não foi possível abrir o Orv-Velmo com segurança");
inline const QString anotherCopyText = QStringLiteral(
    "Outra cópia do Orv-Velmo já está aberta. Feche-a antes de iniciar esta versão para evitar rastreamento, notificações e backups duplicados.");

enum class Outcome { startApplication, showLaunchError };

// Takes the per-user lock unless a flag isolates the process. Only another running copy stops
// the start; a lock that cannot be had for another reason does not.
Outcome decide(const ProcessFlags& flags, Platform::SingleInstanceLock& lock);

// Runs the guard: another running copy gets `showLaunchError` with its text and ends with 0;
// otherwise `startApplication` runs (the event loop) and its exit status is returned. Call
// with the QApplication made.
int run(const ProcessFlags& flags, const std::function<void(const QString&)>& showLaunchError,
        const std::function<int()>& startApplication);

} // namespace OrvVelmoLauncher
