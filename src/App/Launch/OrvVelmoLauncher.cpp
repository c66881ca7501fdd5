#include "App/Launch/OrvVelmoLauncher.h"

#include "Platform/Core/ProcessFlags.h"
#include "Platform/Instance/SingleInstanceLock.h"

namespace OrvVelmoLauncher {

Outcome decide(const ProcessFlags& flags, Platform::SingleInstanceLock& lock)
{
    if (flags.isIsolated())
        return Outcome::startApplication;
    return lock.acquire() == Platform::SingleInstanceState::AnotherCopyRunning
               ? Outcome::showLaunchError
               : Outcome::startApplication;
}

int run(const ProcessFlags& flags, const std::function<void(const QString&)>& showLaunchError,
        const std::function<int()>& startApplication)
{
    // Held for the life of the process.
    Platform::SingleInstanceLock lock;
    if (decide(flags, lock) == Outcome::showLaunchError) {
        showLaunchError(anotherCopyText);
        return 0;
    }
    return startApplication();
}

} // namespace OrvVelmoLauncher
