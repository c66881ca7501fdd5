// A disconnect awaiting the user's confirmation: whose access goes, the account text the sheet
// shows, for Google and Microsoft the one feature that loses it, and for a messaging card the
// connection that goes.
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

    bool operator==(const DisconnectRequest&) const = default;
};
