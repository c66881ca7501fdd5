/*
 * Shows the Jira and Asana sessions as cards and menu entries, and runs their connects and
 * removals. Sessions are read from the page model, while configuration, sign-in, removal and task
 * refresh go through the external task services, which may be null. The closures on cards and
 * entries come back here through the model. A provider being connected is remembered until its
 * sign-in fails or its tasks are refreshed, and that one value holds back a second connect for
 * both providers.
 */
#include "Integrations/ConnectedApps/ExternalTaskCardBuilder.h"

#include "Integrations/ConnectedApps/ConnectedAppsIsolationError.h"
#include "Integrations/ConnectedApps/ConnectedAppsPageModel.h"
#include "Integrations/Connections/ConnectedAppMetadata.h"
#include "Integrations/ExternalTasks/ExternalTaskAccountGuard.h"
#include "Integrations/ExternalTasks/ExternalTaskServices.h"
#include "Integrations/Google/SettledFuture.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"

namespace {

using Line = ConnectedAppsPageModel::StatusLine;
using ExternalTaskProviders::displayName;

// Whatever is not Jira maps to Asana, so a further provider would need its own branch here and in
// the reverse mapping below.
ConnectedAppProvider cardProvider(ExternalTaskProvider provider)
{
    return provider == ExternalTaskProvider::jira ? ConnectedAppProvider::jira
                                                  : ConnectedAppProvider::asana;
}

std::optional<ExternalTaskProvider> taskProvider(ConnectedAppProvider provider)
{
    if (provider == ConnectedAppProvider::jira)
        return ExternalTaskProvider::jira;
    if (provider == ConnectedAppProvider::asana)
        return ExternalTaskProvider::asana;
    return std::nullopt;
}

} // namespace

ExternalTaskCardBuilder::ExternalTaskCardBuilder(ConnectedAppsPageModel& model,
                                                 Platform::UserDefaults& defaults,
                                                 ConnectedAppLifecycle& connections,
                                                 ExternalTaskServices* services)
    : m_model(model), m_defaults(defaults), m_connections(connections), m_services(services)
{
}

// False without services, before any configuration is read. Connecting relies on this: once it has
// passed, the services pointer can be dereferenced.
bool ExternalTaskCardBuilder::isConfigured(ExternalTaskProvider provider) const
{
    return m_services &&
           ExternalTaskOAuthConfiguration::configured(m_services->configuration(provider));
}

// Setup problems come first: a missing or invalid configuration hides whatever the last task
// refresh reported, and only a configured provider shows its refresh failure.
std::optional<QString>
ExternalTaskCardBuilder::configurationIssue(ExternalTaskProvider provider) const
{
    if (!m_services)
        return missingText;
    const auto resolution = m_services->configuration(provider);
    if (std::holds_alternative<ExternalTaskOAuthConfiguration::Missing>(resolution))
        return missingText;
    if (std::holds_alternative<ExternalTaskOAuthConfiguration::Invalid>(resolution))
        return invalidText;
    return surfaceIssue(provider);
}

// A provider with no recorded state has no issue, and neither has one in a state other than the
// two tested here. A failed state brings its own message.
std::optional<QString> ExternalTaskCardBuilder::surfaceIssue(ExternalTaskProvider provider) const
{
    if (!m_services)
        return std::nullopt;
    const auto state = m_services->surface().providerStates().constFind(provider);
    if (state == m_services->surface().providerStates().cend())
        return std::nullopt;
    if (const auto* failed = std::get_if<ExternalTaskProviderSurfaceStates::Failed>(&*state))
        return failed->message;
    if (std::holds_alternative<ExternalTaskProviderSurfaceStates::ConfigurationMissing>(*state))
        return readingUnavailableText;
    return std::nullopt;
}

// Builds the card of one stored session or, without a session, the card that offers to connect.
// The issue and the connect button are filled in for both, so a connected account also shows that
// its provider lost its configuration.
ConnectedAppCard
ExternalTaskCardBuilder::card(ExternalTaskProvider provider,
                              const std::optional<ExternalTaskOAuthSession>& session) const
{
    const bool configured = isConfigured(provider);
    ConnectedAppCard card;
    card.provider = cardProvider(provider);
    card.title = displayName(provider);
    if (session) {
        card.detail = session->confirmedEmail() + QStringLiteral(" · conta confirmada");
        if (!m_model.isIsolated())
            card.connectedAt = ConnectedAppMetadata::connectedAt(
                m_defaults, ExternalTaskAccountGuard::connectedAppID(provider),
                session->remoteAccountID());
        card.isConnected = true;
        // The session is copied into the closure because the model's list may be replaced by a
        // reload while the card is still shown.
        card.disconnectAction = [&model = m_model, session = *session] {
            model.externalTaskConnections().requestDisconnect(session);
        };
    } else {
        // An empty optional equals no provider, so with no connect under way both providers show
        // the idle text.
        card.detail = m_connecting == provider ? waitingText : idleText;
    }
    card.connectionIssue = configurationIssue(provider);
    card.connectTitle =
        configured ? QStringLiteral("Conectar") : QStringLiteral("Configuração pendente");
    card.connectAction = [&model = m_model, provider] {
        model.externalTaskConnections().connectProvider(provider);
    };
    // Any connect under way disables the button on every card: while Jira waits on its consent,
    // Asana cannot be started either.
    card.isConnectEnabled = configured && !m_connecting;
    return card;
}

QList<ConnectedAppCard> ExternalTaskCardBuilder::cards(ConnectedAppsSection section) const
{
    if (section != ConnectedAppsSection::externalTasks)
        return {};
    QList<ConnectedAppCard> cards;
    for (const ExternalTaskProvider provider : ExternalTaskProviders::allCases) {
        const qsizetype before = cards.size();
        for (const ExternalTaskOAuthSession& session : m_model.externalTaskSessions())
            if (session.provider() == provider)
                cards << card(provider, session);
        // No card was added for this provider, so it gets the one that offers to connect. With two
        // Jira sessions and no Asana one, the section holds two Jira cards and one idle Asana
        // card.
        if (cards.size() == before)
            cards << card(provider, std::nullopt);
    }
    return cards;
}

QList<ConnectedAppMenuEntry> ExternalTaskCardBuilder::menu(ConnectedAppsSection section) const
{
    if (section != ConnectedAppsSection::externalTasks)
        return {};
    QList<ConnectedAppMenuEntry> entries;
    for (const ExternalTaskProvider provider : ExternalTaskProviders::allCases) {
        const bool configured = isConfigured(provider);
        ConnectedAppMenuEntry entry{configured ? QStringLiteral("Conectar")
                                               : QStringLiteral("Configuração pendente"),
                                    [&model = m_model, provider] {
                                        model.externalTaskConnections().connectProvider(provider);
                                    },
                                    QStringLiteral("arrow.up.right.square")};
        // The label reads alike for both; the provider stands beside it.
        entry.detail = displayName(provider);
        // The entry stays in the menu with its reason instead of vanishing. A connect under way
        // does not disable it; connecting itself ignores the second request.
        if (!configured)
            entry.disabledReason = menuDisabledReason;
        entries << entry;
    }
    return entries;
}

void ExternalTaskCardBuilder::setMessage(const QString& text)
{
    m_model.setMessage(Line::externalTasks, text);
}

// Refuses when isolated or unconfigured, then signs in, reloads the page's sessions and refreshes
// the tasks. The returned future finishes at once on a refusal or a failed sign-in, and otherwise
// only after the refresh.
QFuture<void> ExternalTaskCardBuilder::connectProvider(ExternalTaskProvider provider)
{
    if (m_model.isIsolated()) {
        setMessage(ConnectedAppsIsolationError::text);
        return QtFuture::makeReadyFuture();
    }
    if (!isConfigured(provider)) {
        setMessage(displayName(provider) + unconfiguredConnectText);
        return QtFuture::makeReadyFuture();
    }
    if (m_connecting)
        return QtFuture::makeReadyFuture();
    // Set before the message, so cards built from here on show the waiting text and a disabled
    // button.
    m_connecting = provider;
    setMessage(QStringLiteral("Abrindo o consentimento do ") + displayName(provider) +
               QStringLiteral("…"));
    ExternalTaskServices& services = *m_services;
    // Passing this object as context runs the continuation on its thread and keeps it from running
    // once the builder is destroyed.
    return services.coordinator()
        .connect(provider)
        .then(this,
              [this, provider, &services](const ExternalTaskOAuthCoordinator::Reply& connected) {
                  if (!connected) {
                      // A cancelled sign-in yields an empty description, as an error without text
                      // does, and both end in the generic message below.
                      const QString description = connected.error().isCancelled()
                                                      ? QString()
                                                      : connected.error().description();
                      m_connecting.reset();
                      setMessage(description.isEmpty()
                                     ? QStringLiteral("Não foi possível conectar o ") +
                                           displayName(provider) + u'.'
                                     : description);
                      return QtFuture::makeReadyFuture();
                  }
                  // The reload is started but not waited for, so the success message and the task
                  // refresh do not depend on when it ends.
                  m_model.reload();
                  setMessage(displayName(provider) + QStringLiteral(" conectado como ") +
                             connected->confirmedEmail() + u'.');
                  // The provider counts as connecting until its tasks are imported.
                  return services.surface().refresh().then(this, [this] {
                      // No message is set at this point, so the change is signalled by hand;
                      // otherwise the cards would keep their disabled buttons until something else
                      // redrew them.
                      m_connecting.reset();
                      emit m_model.changed();
                  });
              })
        .unwrap();
}

void ExternalTaskCardBuilder::requestDisconnect(const ExternalTaskOAuthSession& session)
{
    if (m_model.isIsolated())
        return setMessage(ConnectedAppsIsolationError::text);
    // The e-mail is only what the sheet shows. The remote account ID travels as the external
    // account, so the removal reaches this session even when the provider has several.
    m_model.requestDisconnect(cardProvider(session.provider()), session.confirmedEmail(),
                              std::nullopt, std::nullopt, session.remoteAccountID());
}

std::optional<QFuture<bool>> ExternalTaskCardBuilder::disconnect(const DisconnectRequest& request)
{
    const auto provider = taskProvider(request.provider);
    if (!provider)
        return std::nullopt;
    // A request without an account ID goes on with an empty one, which the cleanup after the
    // removal treats as the whole provider.
    return disconnectAccount(*provider, request.externalAccountID.value_or(QString()));
}

// Removes the session from the keychain first, and only then the stored metadata, the page's list
// and the tasks. The future gives true once the removal succeeded, and false when it failed or was
// refused.
QFuture<bool> ExternalTaskCardBuilder::disconnectAccount(ExternalTaskProvider provider,
                                                         const QString& remoteAccountID)
{
    if (m_model.isIsolated() || !m_services) {
        setMessage(ConnectedAppsIsolationError::text);
        return settledFuture(false);
    }
    ExternalTaskServices& services = *m_services;
    return services.sessions()
        .remove(provider, remoteAccountID)
        .then(this, [this, provider, remoteAccountID,
                     &services](const ExternalTaskSessionAccess::Saved& removed) {
            // Returning here leaves metadata and tasks untouched, so a session that could not be
            // removed still shows when it was connected.
            if (!removed) {
                setMessage(QStringLiteral("Não foi possível remover a sessão do ") +
                           displayName(provider) + QStringLiteral(" do chaveiro."));
                return false;
            }
            const ConnectedAppID app = ExternalTaskAccountGuard::connectedAppID(provider);
            // With an ID only that account's entry goes, and the provider's other accounts keep
            // theirs. Without one, the app's connection metadata is cleared.
            if (!remoteAccountID.isEmpty())
                m_defaults.remove(ConnectedAppMetadata::accountKey(app, remoteAccountID));
            else
                ConnectedAppMetadata::clearConnection(m_defaults, app);
            m_connections.didConnect(
                ConnectedAppConnectionKey::of(app, remoteAccountID, std::nullopt));
            m_model.reload();
            services.surface().credentialsDidChange(provider);
            setMessage(displayName(provider) +
                       QStringLiteral(" desconectado deste computador; nenhuma tarefa remota foi "
                                      "alterada."));
            // The refresh is not waited for: the session is already gone, so the disconnect counts
            // as done however the refresh ends.
            services.surface().refresh();
            return true;
        });
}
