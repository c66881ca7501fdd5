/*
 * Runs one connect from the consent page to the stored session. connect() opens the browser and
 * waits at the gate for the callback, exchange() trades the ticket for tokens and asks the
 * provider whose they are, and save() stores the session and announces the connection. A shared
 * Flow carries the starting conditions through these asynchronous steps. After each wait the
 * account is checked again, so that a reset or a competing change ends the flow as cancelled.
 */
#include "Integrations/ExternalTasks/ExternalTaskOAuthCoordinator.h"

#include "Integrations/Connections/ConnectedAppMetadata.h"
#include "Integrations/ExternalTasks/ExternalTaskFutures.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthAuthorizationURL.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthCallbackValidator.h"
#include "Platform/Async/Timers.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/NotificationCenter.h"
#include "Platform/WebAuth/WebAuthBrowser.h"

using Platform::failure;

// One connect: what it began with, checked again after every wait.
struct ExternalTaskOAuthCoordinator::Flow {
    ExternalTaskProvider provider;
    ExternalTaskOAuthProviderConfiguration configuration;
    // The state and PKCE values of this one attempt. The state and challenge go into the consent
    // URL; the state is compared again in the callback and the verifier goes to the broker.
    ExternalTaskOAuthFlowMaterial material;
    // Taken before the remote account is known, and replaced in exchange() by a guard for that
    // account.
    ExternalTaskAccountGuard guard;

    // Looks at the local account alone, for the steps before the provider has named the remote
    // one.
    bool localAccountHolds() const { return LocalAccountLifecycle::isCurrent(guard.localAccount); }
};

namespace {

using IdentityReply = Platform::Result<ExternalTaskConfirmedProviderIdentity, ExternalTaskError>;
using Reply = ExternalTaskOAuthCoordinator::Reply;

QFuture<Reply> failed(ExternalTaskOAuthError error)
{
    return ExternalTaskFutures::failed<Reply>(error);
}

} // namespace

ExternalTaskOAuthCoordinator::ExternalTaskOAuthCoordinator(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)),
      m_broker(m_services.transport, m_services.clock),
      m_gate(ExternalTaskOAuthCallbackValidator::callbackScheme, m_services.clock)
{
    // A reset closes the waiting consent; its flow then ends cancelled.
    QObject::connect(&Platform::NotificationCenter::defaultCenter(),
                     &Platform::NotificationCenter::posted, this, [this](const QString& name) {
                         // The centre sends all its notifications through one signal, so the name
                         // has to be compared here.
                         if (name == LocalAccountLifecycle::willResetNotification)
                             m_gate.cancel();
                     });
}

ExternalTaskOAuthCoordinator::~ExternalTaskOAuthCoordinator() = default;

bool ExternalTaskOAuthCoordinator::offerCallback(const QUrl& url)
{
    return !m_gate.offer(url).has_value();
}

QFuture<Reply> ExternalTaskOAuthCoordinator::connect(ExternalTaskProvider provider)
{
    // Taken before any other work, so that a reset at any later point of the flow can be noticed.
    const LocalAccountLifecycle::Snapshot localAccount = LocalAccountLifecycle::snapshot();
    if (!LocalAccountLifecycle::isCurrent(localAccount))
        return ExternalTaskFutures::cancelled<Reply>();
    const auto resolution = m_services.resolver(provider);
    // Nothing configured and wrongly configured are told apart, since they give the caller
    // different errors.
    if (std::holds_alternative<ExternalTaskOAuthConfiguration::Missing>(resolution))
        return failed(ExternalTaskOAuthError::notConfigured);
    const auto* configuration = ExternalTaskOAuthConfiguration::configured(resolution);
    if (!configuration)
        return failed(ExternalTaskOAuthError::invalidConfiguration);
    // Shared because the continuations still need it after connect() has returned.
    auto flow = std::make_shared<Flow>(
        Flow{provider, *configuration, ExternalTaskOAuthFlowMaterial::make(provider),
             ExternalTaskAccountGuard::take(m_services.connections, localAccount, provider)});
    const auto url = ExternalTaskOAuthAuthorizationURL::make(
        *configuration, flow->material.state, flow->material.codeChallenge, m_services.endpoints);
    if (!url)
        return failed(ExternalTaskOAuthError::invalidAuthorizationURL);
    // One consent waits at a time. The waiting one is left alone and the new call fails. A faulty
    // configuration or URL is reported before this, even while another consent waits.
    if (m_gate.isWaiting())
        return failed(ExternalTaskOAuthError::authorizationInProgress);
    // The gate waits before the browser opens, so even an immediate callback finds it ready.
    QFuture<AppSchemeCallbackGate::Callback> callback =
        m_gate.begin(flow->material.state, callbackTimeLimit);
    // The timer is not stopped when the callback comes early and may fire during a later consent,
    // so it asks for expiry if due and does not simply cancel.
    m_services.timers.after(callbackTimeLimit, this, [this] { m_gate.expireIfDue(); });
    if (!m_services.browser.open(*url)) {
        // Without this the gate would go on waiting for a page that was not opened, and a new
        // connect would be refused as already in progress until the time limit.
        m_gate.cancel();
        return failed(ExternalTaskOAuthError::invalidAuthorizationURL);
    }
    // The continuation itself returns a future, so unwrap() flattens the nested one. It also
    // captures this, so the coordinator has to outlive the flow.
    return callback
        .then(QtFuture::Launch::Sync,
              [this, flow](const AppSchemeCallbackGate::Callback& answer) -> QFuture<Reply> {
                  // A closed browser cannot be seen: the consent ends at its time limit.
                  if (!answer || !flow->localAccountHolds())
                      return ExternalTaskFutures::cancelled<Reply>();
                  // The expected state comes from the flow and not from the URL, so a callback
                  // that belongs to another attempt is refused.
                  const auto ticket = ExternalTaskOAuthCallbackValidator::ticket(
                      answer.value(), flow->provider, flow->material.state);
                  if (!ticket)
                      return failed(ticket.error());
                  return exchange(flow, ticket.value());
              })
        .unwrap();
}

QFuture<Reply> ExternalTaskOAuthCoordinator::exchange(std::shared_ptr<Flow> flow,
                                                      const QString& ticket)
{
    return m_broker.exchange(flow->configuration, ticket, flow->material.codeVerifier)
        .then(QtFuture::Launch::Sync,
              [this, flow](const ExternalTaskOAuthBrokerClient::Reply& grant) -> QFuture<Reply> {
                  // Comes before the look at the grant, so a reset during the exchange is reported
                  // as cancelled even if the broker failed as well.
                  if (!flow->localAccountHolds())
                      return ExternalTaskFutures::cancelled<Reply>();
                  if (!grant)
                      return ExternalTaskFutures::failed<Reply>(grant.error());
                  // The account is asked of the provider with the new token, because the broker's
                  // grant does not name it.
                  return confirmedIdentity(flow->provider, grant->accessToken)
                      .then(QtFuture::Launch::Sync,
                            [this, flow, grant = grant.value()](
                                const IdentityReply& identity) -> QFuture<Reply> {
                                if (!identity)
                                    return ExternalTaskFutures::failed<Reply>(identity.error());
                                // From here the guard covers this remote account too, which could
                                // not be known when the flow began.
                                flow->guard = flow->guard.forAccount(identity->remoteAccountID);
                                // The same connection changed elsewhere during the flow.
                                if (!flow->guard.holds())
                                    return ExternalTaskFutures::cancelled<Reply>();
                                const auto session = ExternalTaskOAuthSession::make(
                                    flow->provider, identity->remoteAccountID,
                                    identity->confirmedEmail, grant.accessToken, grant.refreshToken,
                                    grant.expiresAt, grant.scopes);
                                // Tokens and identity may each be fine and still not make a valid
                                // session; then nothing is stored.
                                if (!session)
                                    return failed(ExternalTaskOAuthError::identityUnavailable);
                                return save(flow, *session);
                            })
                      .unwrap();
              })
        .unwrap();
}

QFuture<Platform::Result<ExternalTaskConfirmedProviderIdentity, ExternalTaskError>>
ExternalTaskOAuthCoordinator::confirmedIdentity(ExternalTaskProvider provider,
                                                const QString& accessToken) const
{
    if (provider == ExternalTaskProvider::jira)
        return JiraReadOnlyApi(m_services.transport, m_services.clock,
                               m_services.endpoints.jiraGateway)
            .identity(accessToken);
    // Asana's profile carries more than the identity, so the reply is reduced to the type that
    // Jira's call gives directly.
    return AsanaReadOnlyApi(m_services.transport, m_services.clock, m_services.endpoints.asanaHost)
        .profile(accessToken)
        .then(QtFuture::Launch::Sync,
              [](const AsanaReadOnlyApi::Reply<AsanaIdentityProfile>& profile) -> IdentityReply {
                  if (!profile)
                      return failure(profile.error());
                  return profile->identity;
              });
}

QFuture<Reply> ExternalTaskOAuthCoordinator::save(std::shared_ptr<Flow> flow,
                                                  const ExternalTaskOAuthSession& session)
{
    // Last check before the write: a flow that no longer holds must not store its tokens.
    if (!flow->guard.holds())
        return ExternalTaskFutures::cancelled<Reply>();
    return m_services.sessions.save(session).then(
        QtFuture::Launch::Sync,
        [this, flow, session](const ExternalTaskSessionAccess::Saved& saved) -> Reply {
            // A failed save leaves metadata and connections untouched, so no connection is
            // announced without a stored session.
            if (!saved)
                return failure(saved.error());
            // Saved in the worker's turn: a reset queued meanwhile removes it after this.
            if (!flow->guard.holds())
                return failure(ExternalTaskError::cancelled());
            const ConnectedAppID app = ExternalTaskAccountGuard::connectedAppID(flow->provider);
            // The connection is remembered before didConnect() announces it, so the stored details
            // are in place by then. Both calls use the same app and remote account.
            ConnectedAppMetadata::rememberConnection(
                m_services.defaults, app, session.remoteAccountID(), m_services.clock.now());
            m_services.connections.didConnect(
                ConnectedAppConnectionKey::of(app, session.remoteAccountID(), std::nullopt));
            return session;
        });
}
