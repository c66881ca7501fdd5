/*
 * Shows the connections held by the messaging list as cards and routes their actions to two
 * places. Setup and the rules text go straight to the list, while a disconnect goes to the page
 * model first and comes back through the builder's disconnect method with the connection's id.
 * That method looks the id up again before the list removes anything.
 */
#include "Integrations/ConnectedApps/MessagingCardBuilder.h"

#include "Integrations/ConnectedApps/ConnectedAppsPageModel.h"
#include "Integrations/ConnectedApps/MessagingConnectionList.h"
#include "Integrations/Google/SettledFuture.h"

QList<ConnectedAppCard> MessagingCardBuilder::cards(ConnectedAppsSection section) const
{
    if (section != ConnectedAppsSection::messaging)
        return {};
    ConnectedAppsPageModel& model = m_model;
    MessagingConnectionList& list = m_connections;
    QList<ConnectedAppCard> cards;
    for (const MessagingConnection& connection : list.connections()) {
        // The connection has its own provider type, which is translated here because cards and
        // disconnect requests use the page's type.
        const ConnectedAppProvider provider = connectedAppProvider(connection.provider);
        ConnectedAppCard card;
        card.provider = provider;
        card.title = displayName(connection.provider);
        card.detail = connection.displayName + QStringLiteral(" • Automação desligada por padrão");
        card.connectedAt = connection.connectedAt;
        card.isConnected = true;
        // The provider is captured by value, since a reload can replace the list that the loop
        // variable refers to.
        card.connectAction = [&list, which = connection.provider] { list.requestSetup(which); };
        // Capturing the loop reference by value copies the whole connection, so the action keeps
        // its name and id after a reload.
        card.disconnectAction = [&model, provider, connection] {
            // The id is what the removal later goes by; the display name alone might match more
            // than one connection.
            model.requestDisconnect(provider, connection.displayName, std::nullopt, connection.id);
        };
        card.secondaryActionTitle = QStringLiteral("N1/N2/N3: revisar regras");
        card.secondaryActionSystemImage = QStringLiteral("checkmark.shield");
        card.secondaryAction = [&list] { list.explainRules(); };
        cards << card;
    }
    return cards;
}

QList<ConnectedAppMenuEntry> MessagingCardBuilder::menu(ConnectedAppsSection section) const
{
    if (section != ConnectedAppsSection::messaging)
        return {};
    MessagingConnectionList& list = m_connections;
    QList<ConnectedAppMenuEntry> entries;
    // Providers are offered whether or not they already have a connection, so a further one can be
    // requested.
    for (const MessagingProvider provider : allMessagingProviders)
        entries << ConnectedAppMenuEntry{displayName(provider),
                                         [&list, provider] { list.requestSetup(provider); },
                                         provider == MessagingProvider::whatsappBusiness
                                             ? QStringLiteral("message.fill")
                                             : QStringLiteral("bubble.left.and.bubble.right.fill")};
    return entries;
}

// A connection no longer listed (removed elsewhere meanwhile) fails without asking the keyring.
std::optional<QFuture<bool>> MessagingCardBuilder::disconnect(const DisconnectRequest& request)
{
    if (request.provider != ConnectedAppProvider::whatsappBusiness &&
        request.provider != ConnectedAppProvider::discord)
        return std::nullopt;
    // The id is resolved against the present list, not the one the card was built from. A request
    // without an id ends up the same way as an unknown id.
    const auto connection = request.messagingConnectionID
                                ? m_connections.connection(*request.messagingConnectionID)
                                : std::nullopt;
    if (!connection)
        return settledFuture(false);
    return m_connections.remove(*connection);
}
