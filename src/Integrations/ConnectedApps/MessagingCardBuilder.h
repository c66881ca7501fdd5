// WhatsApp Business and Discord on the "Apps conectados" page: one card per messaging
// connection of the current owner in the "Mensagens" section, the section's menu of the two
// providers' setup sheets, and the confirmed removal of one connection.
#pragma once

#include "Integrations/ConnectedApps/ConnectedAppCardBuilder.h"

class ConnectedAppsPageModel;
class MessagingConnectionList;

class MessagingCardBuilder final : public ConnectedAppCardBuilder {
public:
    MessagingCardBuilder(ConnectedAppsPageModel& model, MessagingConnectionList& connections)
        : m_model(model), m_connections(connections)
    {
    }

    QList<ConnectedAppCard> cards(ConnectedAppsSection section) const override;
    QList<ConnectedAppMenuEntry> menu(ConnectedAppsSection section) const override;
    std::optional<QFuture<bool>> disconnect(const DisconnectRequest& request) override;

private:
    ConnectedAppsPageModel& m_model;
    MessagingConnectionList& m_connections;
};
