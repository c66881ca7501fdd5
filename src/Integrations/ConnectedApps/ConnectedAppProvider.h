// The provider a card of the "Apps conectados" page shows. Its raw text is the case name, but
// "apple" for the system calendar; `outlook` stands for Microsoft in connection keys.
#pragma once

#include "Integrations/Connections/ConnectedAppID.h"

#include <QString>
#include <optional>

enum class ConnectedAppProvider {
    google,
    outlook,
    systemCalendar,
    github,
    bitbucket,
    jira,
    asana,
    whatsappBusiness,
    discord
};

QString rawValue(ConnectedAppProvider provider);
// None for a text that names no provider (compared exactly).
std::optional<ConnectedAppProvider> connectedAppProviderFromRaw(const QString& raw);
// The name the disconnect confirmation shows.
QString displayName(ConnectedAppProvider provider);
// The connection identity whose dates and revisions the provider's card uses.
ConnectedAppID connectedAppID(ConnectedAppProvider provider);
