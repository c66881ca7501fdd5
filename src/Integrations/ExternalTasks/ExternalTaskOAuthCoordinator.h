// Connects one Jira Cloud or Asana account, read-only, through the maker's OAuth broker: the
// consent opens in the user's browser, which comes back on "ov-velmo-external-auth" through the
// callback gate (one attempt, its state, five minutes); the callback is checked strictly, its
// ticket exchanged at the broker (with the PKCE verifier for Asana), the account confirmed with
// the provider and the session saved in the keyring. After every wait the flow checks again
// that no local-account reset began and that nobody changed the same connection meanwhile;
// otherwise it ends cancelled and stores nothing. Main thread.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskAccountGuard.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthBrokerClient.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthFlowMaterial.h"
#include "Integrations/ExternalTasks/ExternalTaskProviderEndpoints.h"
#include "Integrations/ExternalTasks/ExternalTaskSessionAccess.h"
#include "Integrations/OAuth/AppSchemeCallbackGate.h"

#include <QObject>
#include <functional>

namespace Platform {
class Timers;
class UserDefaults;
class WebAuthBrowser;
} // namespace Platform

class ExternalTaskOAuthCoordinator final : public QObject {
public:
    using Resolver =
        std::function<ExternalTaskOAuthConfiguration::Resolution(ExternalTaskProvider)>;
    using Reply = Platform::Result<ExternalTaskOAuthSession, ExternalTaskError>;

    static constexpr std::chrono::seconds callbackTimeLimit{300};

    // Everything given must outlive the coordinator.
    struct Services {
        ExternalTaskSessionAccess& sessions;
        // Raised when a session is saved; every flow is checked against it.
        ConnectedAppLifecycle& connections;
        Platform::HttpTransport& transport;
        Platform::WebAuthBrowser& browser;
        Platform::UserDefaults& defaults;
        const Platform::Clock& clock;
        Platform::Timers& timers;
        Resolver resolver;
        ExternalTaskProviderEndpoints endpoints{};
    };

    explicit ExternalTaskOAuthCoordinator(Services services, QObject* parent = nullptr);
    ~ExternalTaskOAuthCoordinator() override;

    // The saved session; only one consent waits at a time (`authorizationInProgress`).
    QFuture<Reply> connect(ExternalTaskProvider provider);
    // A URL the desktop handed over: true when the waiting consent took it. A wrong state, a
    // second callback or one after the time limit is refused and the waiting consent is left
    // as it was.
    bool offerCallback(const QUrl& url);
    bool isAuthorizing() const { return m_gate.isWaiting(); }

private:
    struct Flow;
    QFuture<Reply> exchange(std::shared_ptr<Flow> flow, const QString& ticket);
    QFuture<Platform::Result<ExternalTaskConfirmedProviderIdentity, ExternalTaskError>>
    confirmedIdentity(ExternalTaskProvider provider, const QString& accessToken) const;
    QFuture<Reply> save(std::shared_ptr<Flow> flow, const ExternalTaskOAuthSession& session);

    Services m_services;
    ExternalTaskOAuthBrokerClient m_broker;
    AppSchemeCallbackGate m_gate;
};
