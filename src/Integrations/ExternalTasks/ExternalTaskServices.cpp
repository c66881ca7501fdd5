/*
 * Builds the objects behind the imported tasks in the order they need each other: resolver and
 * sessions, the loader, the plan store, the surface over those two, and the consent coordinator.
 * The live loader and the coordinator get the same sessions and the same resolver, so both work
 * from one configuration. After that the only work left here is to reset the surface when a
 * deletion of the local data is announced.
 */
#include "Integrations/ExternalTasks/ExternalTaskServices.h"

#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/ExternalTasks/ExternalTaskAdapterSurfaceLoader.h"
#include "Integrations/ExternalTasks/ExternalTaskLiveSurfaceLoader.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthKeychainStore.h"
#include "Integrations/ExternalTasks/FileExternalTaskScheduleOverlayStore.h"
#include "Integrations/ExternalTasks/KeychainExternalTaskSessionAccess.h"
#include "Platform/Async/Timers.h"
#include "Platform/Core/NotificationCenter.h"
#include "Platform/Core/Result.h"
#include "Platform/Files/AppPaths.h"

namespace {

// The build's values are looked up on each call, not when the resolver is made.
ExternalTaskServices::Resolver buildResolver()
{
    return [](ExternalTaskProvider provider) {
        return ExternalTaskOAuthConfiguration::resolve(provider,
                                                       ExternalTaskOAuthValues::ofBuild(provider));
    };
}

// A given folder is used as it stands, while the default goes through inApplicationFolder; a
// missing application folder is passed on as an empty path.
std::unique_ptr<ExternalTaskScheduleOverlayStoring> overlayStore(const QString& folder)
{
    if (!folder.isEmpty())
        return std::make_unique<FileExternalTaskScheduleOverlayStore>(folder);
    // Nothing is made before a plan is saved; without an application folder every read
    // fails, and planning says so.
    const auto application = Platform::AppPaths::applicationSupportPath();
    return std::make_unique<FileExternalTaskScheduleOverlayStore>(
        FileExternalTaskScheduleOverlayStore::inApplicationFolder(application ? application.value()
                                                                              : QString()));
}

} // namespace

ExternalTaskServices::ExternalTaskServices(Parts parts, QObject* parent)
    : QObject(parent),
      m_resolver(parts.options.resolver ? parts.options.resolver : buildResolver()),
      m_sessions(std::make_unique<KeychainExternalTaskSessionAccess>(
          parts.credentials, ExternalTaskOAuthKeychainStore::defaultServicePrefix))
{
    // In the isolated case the registration map is empty, and neither the sessions nor the
    // transport reaches the loader.
    if (parts.isolated)
        m_loader = std::make_unique<ExternalTaskAdapterSurfaceLoader>(
            std::map<ExternalTaskProvider, ExternalTaskProviderRegistration>{},
            ExternalTaskReadLimits{}, parts.clock);
    else
        m_loader = std::make_unique<ExternalTaskLiveSurfaceLoader>(
            *m_sessions, parts.credentials.lifecycle(), parts.transport, ExternalTaskReadLimits{},
            parts.clock, m_resolver, parts.options.endpoints);
    m_overlays = overlayStore(parts.options.planningFolder);
    // Dereferences both pointers, so the loader and the plan store must be in place by now.
    m_surface = std::make_unique<ExternalTaskSurfaceStore>(*m_loader, *m_overlays, parts.clock);
    m_coordinator =
        std::make_unique<ExternalTaskOAuthCoordinator>(ExternalTaskOAuthCoordinator::Services{
            *m_sessions, parts.credentials.lifecycle(), parts.transport, parts.browser,
            parts.defaults, parts.clock,
            parts.options.timers ? *parts.options.timers : Platform::Timers::system(), m_resolver,
            parts.options.endpoints});
    // The center is shared and the signal carries a name, hence the test inside. With this object
    // as the context, the connection ends when the object does.
    connect(&Platform::NotificationCenter::defaultCenter(), &Platform::NotificationCenter::posted,
            this, [this](const QString& name) {
                if (name == LocalAccountLifecycle::didResetNotification)
                    m_surface->resetAfterLocalAccountDeletion();
            });
}

// The coordinator and the surface go before the loader, the plans and the sessions they use.
ExternalTaskServices::~ExternalTaskServices()
{
    m_coordinator.reset();
    m_surface.reset();
}
