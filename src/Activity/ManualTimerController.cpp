#include "Activity/ManualTimerController.h"

#include "Activity/TrackerPreferences.h"
#include "Commands/TimerCommands.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContext.h"

namespace ManualTimerController {

void pause(ActiveTaskSession& timer, Store::ModelContext& modelContext, bool trackingEnabled,
           Platform::UserDefaults& defaults)
{
    pause(timer, modelContext, trackingEnabled, modelContext.clock().now(), defaults);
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

void start(IssueTask& task, const QList<ActiveTaskSession*>& sessions,
           Store::ModelContext& modelContext, bool trackingEnabled, const QDateTime& now,
           Platform::UserDefaults& defaults)
{
    QList<ActiveTaskSession*> running = sessions;
    // Stopped here once, so the start command does not stop it again.
    if (!running.isEmpty() && running.constFirst()->task() != &task)
        IssueCommands::stopManualTimer(*running.takeFirst(), modelContext, trackingEnabled, now);
    IssueCommands::startManualTimer(task, running, modelContext, trackingEnabled, now);
    forgetPausedTask(defaults);
}

void stop(ActiveTaskSession& timer, Store::ModelContext& modelContext, bool trackingEnabled,
          const QDateTime& now, Platform::UserDefaults& defaults)
{
    IssueCommands::stopManualTimer(timer, modelContext, trackingEnabled, now);
    forgetPausedTask(defaults);
}

void forgetPausedTask(Platform::UserDefaults& defaults)
{
    TrackerPreferences::setPausedTaskStableID(std::nullopt, defaults);
}

} // namespace ManualTimerController
