#include "Activity/ManualTimerController.h"

#include "Activity/TrackerPreferences.h"
#include "Commands/TimerCommands.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Tasks/IssueTask.h"

namespace ManualTimerController {

void pause(ActiveTaskSession& timer, Store::ModelContext& modelContext, bool trackingEnabled,
           Platform::UserDefaults& defaults)
{
    pause(timer, modelContext, trackingEnabled, QDateTime::currentDateTimeUtc(), defaults);
}

void pause(ActiveTaskSession& timer, Store::ModelContext& modelContext, bool trackingEnabled,
           const QDateTime& now, Platform::UserDefaults& defaults)
{
    // Read first: stopping deletes the timer.
    const IssueTask* task = timer.task();
    const std::optional<QString> pausedTask =
        task ? std::optional<QString>(task->stableID()) : std::nullopt;
    IssueCommands::stopManualTimer(timer, modelContext, trackingEnabled, now);
    TrackerPreferences::setPausedTaskStableID(pausedTask, defaults);
}

} // namespace ManualTimerController
