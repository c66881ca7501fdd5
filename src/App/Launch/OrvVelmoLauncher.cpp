#include "App/Launch/OrvVelmoLauncher.h"

#include "Platform/Core/ProcessFlags.h"

namespace OrvVelmoLauncher {

Outcome decide(const ProcessFlags& flags, Platform::SingleInstanceLock& lock)
{
    if (flags.isIsolated())
        return Outcome::startApplication;
    return lock.acquire() == Platform::SingleInstanceState::AnotherCopyRunning
               ? Outcome::showLaunchError
               : Outcome::startApplication;
}

int run(const ProcessFlags& flags, const Steps& steps, const QString& lockPath)
{
    // Held for the life of the process.
    Platform::SingleInstanceLock lock(lockPath);
    if (decide(flags, lock) == Outcome::showLaunchError) {
        if (!steps.activateRunningCopy())
            steps.showLaunchError(anotherCopyText);
        return 0;
    }
    return steps.startApplication();
}

} // namespace OrvVelmoLauncher
