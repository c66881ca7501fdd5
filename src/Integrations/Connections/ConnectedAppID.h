// The provider of a connection, kept and keyed by its raw text: the case name, but "apple" for
// the system calendar.
#pragma once

#include "Integrations/Connections/ConnectedAppFeature.h"

#include <QString>
#include <optional>

enum class ConnectedAppID {
    systemCalendar,
    google,
    github,
    microsoft,
    bitbucket,
    jira,
    asana,
    whatsappBusiness,
    discord
};

QString rawValue(ConnectedAppID provider);
// None for a text that names no provider.
std::optional<ConnectedAppID> connectedAppIDFromRaw(const QString& raw);
