/*
 * Turns the state of the lock into an outcome, and the outcome into one of the caller's steps.
 * `run` owns the lock and `decide` acquires it, so the lock stays held while the event loop inside
 * `startApplication` runs.
 */
#include "App/Launch/OrvVelmoLauncher.h"

#include "Platform/Core/ProcessFlags.h"

namespace OrvVelmoLauncher {

QString unusableLockText(const QString& reason)
{
    // The reason gets a full stop when it lacks one, since another sentence follows: "x" becomes
    // "x.", while "x." is left alone.
    return QStringLiteral(
               "Não foi possível confirmar que nenhuma outra cópia do Orv-Velmo está aberta: %1 "
               "Verifique se esse caminho é um arquivo comum que você pode gravar (não uma pasta), "
               "ou encerre a sessão e entre de novo; depois, abra o Orv-Velmo outra vez.")
        .arg(reason.endsWith(u'.') ? reason : reason + u'.');
}

Outcome decide(const ProcessFlags& flags, Platform::SingleInstanceLock& lock)
{
    // An isolated process returns before `acquire`, so it takes no lock from a normal copy.
    if (flags.isIsolated())
        return Outcome::startApplication;
    switch (lock.acquire()) {
    case Platform::SingleInstanceState::AnotherCopyRunning:
        return Outcome::showLaunchError;
    case Platform::SingleInstanceState::Held:
        return Outcome::startApplication;
    case Platform::SingleInstanceState::NotAcquired:
    case Platform::SingleInstanceState::Failed:
        break;
    }
    return Outcome::showLockFailure;
}

int run(const ProcessFlags& flags, const Steps& steps, const QString& lockPath)
{
    // Held for the life of the process.
    Platform::SingleInstanceLock lock(lockPath);
    const Outcome outcome = decide(flags, lock);
    if (outcome == Outcome::startApplication)
        return steps.startApplication();
    // `showLockFailure` passes false here, because no other copy is proven to hold the lock.
    if (!steps.activateRunningCopy(outcome == Outcome::showLaunchError))
        steps.showLaunchError(outcome == Outcome::showLaunchError
                                  ? anotherCopyText
                                  : unusableLockText(lock.errorMessage()));
    return 0;
}

} // namespace OrvVelmoLauncher
