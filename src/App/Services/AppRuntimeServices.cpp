#include "App/Services/AppRuntimeServices.h"

#include "Activity/ActivityTracker.h"
#include "Activity/UsageSharing.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Services/GlobalQuickCaptureHotkey.h"
#include "Assistant/InsightSharing.h"
#include "Model/Account/AccountSessionController.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Desktop/AtSpiBrowserPageReader.h"
#include "Platform/Desktop/LiveDesktopActivity.h"
#include "Platform/Desktop/ScriptedBrowserPageReader.h"
#include "Platform/Desktop/ScriptedDesktopActivity.h"
#include "Platform/Store/ModelContext.h"
#include "Sharing/UsageSyncLoop.h"

#include <utility>

AppRuntimeServices::Parts AppRuntimeServices::applicationParts(bool isolated)
{
    Parts parts;
    if (isolated)
        parts.tracker = std::make_unique<ActivityTracker>(
            std::make_unique<Platform::ScriptedDesktopActivity>(),
            std::make_unique<Platform::ScriptedBrowserPageReader>(),
            Platform::UserDefaults::standard(), Platform::Clock::system());
    else
        parts.makeTracker = [] {
            return std::make_unique<ActivityTracker>(
                std::make_unique<Platform::LiveDesktopActivity>(),
                std::make_unique<Platform::AtSpiBrowserPageReader>(),
                Platform::UserDefaults::standard(), Platform::Clock::system());
        };
    parts.quickCaptureHotkey = std::make_unique<GlobalQuickCaptureHotkey>();
    return parts;
}

AppRuntimeServices::AppRuntimeServices(QObject* parent) : AppRuntimeServices(Parts(), parent) {}

AppRuntimeServices::AppRuntimeServices(Parts parts, QObject* parent)
    : QObject(parent), m_tracker(std::move(parts.tracker)),
      m_makeTracker(std::move(parts.makeTracker)),
      m_quickCaptureHotkey(std::move(parts.quickCaptureHotkey)), m_usageSharing(parts.usageSharing),
      m_insightSharing(parts.insightSharing), m_syncInterval(parts.syncInterval),
      m_timers(parts.timers)
{
}

// The loop is a child and goes with the services, cancelling a call in flight.
AppRuntimeServices::~AppRuntimeServices() = default;

void AppRuntimeServices::ensureRunning(Store::ModelContext& modelContext, AppNavigator& navigator,
                                       AccountSessionController* accountSession)
{
    if (m_lifecycle.isRunning)
        return;
    m_lifecycle.isRunning = true;
    m_modelContext = &modelContext;
    m_accountSession = accountSession;
    if (!m_tracker && m_makeTracker)
        m_tracker = std::exchange(m_makeTracker, {})();
    if (m_tracker) {
        followSettledProfile();
        m_tracker->start(modelContext);
    }
    // A loop cancelled mid-pass may still be finishing it; it ends on its own.
    m_usageSyncTask = new UsageSyncLoop(
        {&modelContext, accountSession, m_usageSharing, m_insightSharing, m_syncInterval, m_timers},
        this);
    m_usageSyncTask->start();
    if (m_quickCaptureHotkey) {
        m_quickCaptureHotkey->start([navigator = QPointer<AppNavigator>(&navigator)] {
            if (navigator)
                navigator->request(AppNavigationRoute::quickCapture());
        });
    }
}

void AppRuntimeServices::suspend()
{
    if (!m_lifecycle.isRunning)
        return;
    m_lifecycle.isRunning = false;
    if (m_usageSyncTask)
        m_usageSyncTask->cancel();
    m_usageSyncTask.clear();
    if (m_tracker)
        m_tracker->stop();
    if (m_quickCaptureHotkey)
        m_quickCaptureHotkey->stop();
}

void AppRuntimeServices::syncSettledProfile()
{
    if (!m_lifecycle.isRunning || !m_modelContext)
        return;
    if (m_tracker)
        followSettledProfile();
    if (m_usageSharing)
        std::ignore = m_usageSharing->syncIfDue(*m_modelContext, m_accountSession, {});
    if (m_insightSharing)
        std::ignore = m_insightSharing->syncPending(m_accountSession, {});
}

// The tracker records what follows for the profile the session has settled, so that its
// segments count towards that profile's shared totals.
void AppRuntimeServices::followSettledProfile()
{
    m_tracker->setUsageProfileID(m_accountSession ? m_accountSession->settledProfileID()
                                                  : std::nullopt);
}

void AppRuntimeServices::setDidEvaluateLaunchNotification(bool evaluated)
{
    m_lifecycle.didEvaluateLaunchNotification = evaluated;
}
