// The work that runs in the background for the whole application rather than for one window:
// the activity tracker, the periodic loop that shares the consented usage totals and retries
// pending insight-sharing work, and the global quick-capture hot key. One instance lives for
// the process; the main window starts it when shown (outside isolation) and suspends it only
// for a local-account reset, so closing every window leaves it running.
//
// Each of the four parts may be absent while its feature does not exist; the services then
// run without it. Main thread only.
#pragma once

#include "Activity/ActivityTracking.h"
#include "App/Services/AppRuntimeLifecycleState.h"
#include "App/Services/QuickCaptureHotkey.h"

#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>

class AccountSessionController;
class AppNavigator;
class InsightSharing;
class UsageSharing;
class UsageSyncLoop;
namespace Platform {
class Timers;
}
namespace Store {
class ModelContext;
}

class AppRuntimeServices : public QObject {
public:
    static constexpr std::chrono::milliseconds defaultSyncInterval = std::chrono::seconds(900);

    struct Parts {
        // Created with the services and kept for their life.
        std::unique_ptr<ActivityTracking> tracker;
        // Without one, the tracker made when the services first start, and kept from then on.
        std::function<std::unique_ptr<ActivityTracking>()> makeTracker;
        std::unique_ptr<QuickCaptureHotkey> quickCaptureHotkey;
        // Process-wide services, which outlive these.
        UsageSharing* usageSharing = nullptr;
        InsightSharing* insightSharing = nullptr;
        // From the end of one pass of the loop to the start of the next.
        std::chrono::milliseconds syncInterval = defaultSyncInterval;
        // The loop's waits: the clock that runs through sleep when none.
        Platform::Timers* timers = nullptr;
    };

    // The application's own parts: the activity tracker on this desktop, made (and connected to
    // the X server and the system bus) when the services start; a scripted one in an isolated
    // process, which never starts them; and the quick-capture key.
    static Parts applicationParts(bool isolated);

    // Without any part: the loop runs with nothing to do.
    explicit AppRuntimeServices(QObject* parent = nullptr);
    explicit AppRuntimeServices(Parts parts, QObject* parent = nullptr);
    ~AppRuntimeServices() override;

    // Starts the tracker on the context (recording for the session's settled profile), the loop
    // and the hot key, unless they run already (a second window, or another context, changes
    // nothing). The loop keeps the context and
    // the session (null when there is none); the hot key's action requests quick capture from
    // the navigator, which must outlive the services.
    void ensureRunning(Store::ModelContext& modelContext, AppNavigator& navigator,
                       AccountSessionController* accountSession);
    // Cancels the loop, stops the tracker and unregisters the hot key, when they run.
    void suspend();
    // The session's profile settled (at a sign-in, or once the launch confirmed it): while the
    // services run, the tracker records for it from now on, its consented usage is shared and its
    // pending insight work (a revocation, a deletion) is retried at once, not at the loop's next
    // pass, whose first one may have run before the profile was known.
    void syncSettledProfile();

    // The tracker, for the views that read it; null while there is none (or it waits for the
    // services' start).
    ActivityTracking* tracker() const { return m_tracker.get(); }
    const AppRuntimeLifecycleState& lifecycle() const { return m_lifecycle; }
    void setDidEvaluateLaunchNotification(bool evaluated);

private:
    void followSettledProfile();

    std::unique_ptr<ActivityTracking> m_tracker;
    std::function<std::unique_ptr<ActivityTracking>()> m_makeTracker;
    std::unique_ptr<QuickCaptureHotkey> m_quickCaptureHotkey;
    UsageSharing* m_usageSharing;
    InsightSharing* m_insightSharing;
    std::chrono::milliseconds m_syncInterval;
    Platform::Timers* m_timers;
    QPointer<UsageSyncLoop> m_usageSyncTask;
    QPointer<Store::ModelContext> m_modelContext;
    AccountSessionController* m_accountSession = nullptr;
    AppRuntimeLifecycleState m_lifecycle;
};
