// Where the runtime services stand: running or not, and whether the launch check of the
// no-active-task reminder has run in this process.
#pragma once

struct AppRuntimeLifecycleState {
    // Between the start of the services and the next suspension.
    bool isRunning = false;
    // Set by the main window the first time it runs the launch check, so that the check runs
    // at most once per process; the services neither read nor reset it.
    bool didEvaluateLaunchNotification = false;

    bool operator==(const AppRuntimeLifecycleState&) const = default;
};
