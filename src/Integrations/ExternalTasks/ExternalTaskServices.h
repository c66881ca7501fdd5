// The Jira and Asana side of the connected services, made once for the process: the sessions
// in the keyring (through the credentials' worker), the imported tasks' surface over the live
// loader (isolated: a loader with no provider, which reads nothing), the local plans' file,
// and the consent coordinator with its callback gate. It resets the surface after a deletion
// of the local data. Main thread; it outlives every window.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskOAuthCoordinator.h"
#include "Integrations/ExternalTasks/ExternalTaskSurfaceStore.h"

#include <QObject>
#include <memory>

class ConnectedAppCredentials;
class ExternalTaskScheduleOverlayStoring;

class ExternalTaskServices final : public QObject {
public:
    using Resolver = ExternalTaskOAuthCoordinator::Resolver;

    // What a test or a build may set; the defaults are the application's.
    struct Options {
        // None: the build's values.
        Resolver resolver;
        ExternalTaskProviderEndpoints endpoints{};
        // The planning folder; empty: the one in the application's folder.
        QString planningFolder;
        // None: the system's timers.
        Platform::Timers* timers = nullptr;
    };
    struct Parts {
        ConnectedAppCredentials& credentials;
        Platform::HttpTransport& transport;
        Platform::WebAuthBrowser& browser;
        Platform::UserDefaults& defaults;
        const Platform::Clock& clock;
        bool isolated = false;
        Options options{};
    };

    explicit ExternalTaskServices(Parts parts, QObject* parent = nullptr);
    ~ExternalTaskServices() override;

    ExternalTaskSurfaceStore& surface() const { return *m_surface; }
    ExternalTaskOAuthCoordinator& coordinator() const { return *m_coordinator; }
    ExternalTaskSessionAccess& sessions() const { return *m_sessions; }
    ExternalTaskOAuthConfiguration::Resolution configuration(ExternalTaskProvider provider) const
    {
        return m_resolver(provider);
    }

private:
    Resolver m_resolver;
    std::unique_ptr<ExternalTaskSessionAccess> m_sessions;
    std::unique_ptr<ExternalTaskSurfaceLoading> m_loader;
    std::unique_ptr<ExternalTaskScheduleOverlayStoring> m_overlays;
    std::unique_ptr<ExternalTaskSurfaceStore> m_surface;
    std::unique_ptr<ExternalTaskOAuthCoordinator> m_coordinator;
};
