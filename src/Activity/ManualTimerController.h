// What the manual timer controls do: pausing stops the timer (booking its time) and
// remembers its task by stableID, so that it can be resumed; starting (or resuming) and
// stopping forget the paused task. Nothing here saves.
#pragma once

#include "Platform/Defaults/UserDefaults.h"

#include <QDateTime>
#include <QList>

class ActiveTaskSession;
class IssueTask;
namespace Store {
class ModelContext;
}

namespace ManualTimerController {

// At the current time of the store's clock.
void pause(ActiveTaskSession& timer, Store::ModelContext& modelContext, bool trackingEnabled,
           Platform::UserDefaults& defaults = Platform::UserDefaults::standard());
// A timer without a task forgets any paused task instead.
void pause(ActiveTaskSession& timer, Store::ModelContext& modelContext, bool trackingEnabled,
           const QDateTime& now,
           Platform::UserDefaults& defaults = Platform::UserDefaults::standard());

// Stops a running timer of another task (or of none) first; a completed or blocked task then
// starts nothing. `sessions` are the running ones, oldest first.
void start(IssueTask& task, const QList<ActiveTaskSession*>& sessions,
           Store::ModelContext& modelContext, bool trackingEnabled, const QDateTime& now,
           Platform::UserDefaults& defaults = Platform::UserDefaults::standard());
void stop(ActiveTaskSession& timer, Store::ModelContext& modelContext, bool trackingEnabled,
          const QDateTime& now,
          Platform::UserDefaults& defaults = Platform::UserDefaults::standard());
void forgetPausedTask(Platform::UserDefaults& defaults = Platform::UserDefaults::standard());

} // namespace ManualTimerController
