// Pausing the manual timer: the timer stops (booking its time) and its task is remembered
// by stableID, so the timer controls can offer to resume it. Nothing here saves.
#pragma once

#include "Platform/Defaults/UserDefaults.h"

#include <QDateTime>

class ActiveTaskSession;
namespace Store {
class ModelContext;
}

namespace ManualTimerController {

// At the current time.
void pause(ActiveTaskSession& timer, Store::ModelContext& modelContext, bool trackingEnabled,
           Platform::UserDefaults& defaults = Platform::UserDefaults::standard());
// A timer without a task forgets any paused task instead.
void pause(ActiveTaskSession& timer, Store::ModelContext& modelContext, bool trackingEnabled,
           const QDateTime& now,
           Platform::UserDefaults& defaults = Platform::UserDefaults::standard());

} // namespace ManualTimerController
