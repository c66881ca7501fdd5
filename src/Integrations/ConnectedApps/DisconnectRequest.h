// A disconnect awaiting the user's confirmation: whose access goes, the account text the sheet
// shows, for Google and Microsoft the one feature that loses it, for a messaging card the
// connection that goes, and for Jira and Asana the remote account whose session goes.
#pragma once

#include "Integrations/ConnectedApps/ConnectedAppProvider.h"
#include "Integrations/Connections/ConnectedAppFeature.h"

#include <QUuid>

struct DisconnectRequest {
    QUuid id;
    ConnectedAppProvider provider = ConnectedAppProvider::google;
    QString account;
    std::optional<ConnectedAppFeature> feature;
    std::optional<QUuid> messagingConnectionID;
    std::optional<QString> externalAccountID;

    bool operator==(const DisconnectRequest&) const = default;
};
