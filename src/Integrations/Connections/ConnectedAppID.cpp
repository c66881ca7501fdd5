/*
 * Translates providers to and from their stored text by scanning one table in both directions, so
 * a row added or changed there serves both.
 */
#include "Integrations/Connections/ConnectedAppID.h"

#include <array>
#include <utility>

namespace {

// The row count is part of the type: a tenth row needs a 10 here, and a count above the rows would
// leave a null name.
const std::array<std::pair<ConnectedAppID, const char*>, 9> providerNames{{
    {ConnectedAppID::systemCalendar, "apple"},
    {ConnectedAppID::google, "google"},
    {ConnectedAppID::github, "github"},
    {ConnectedAppID::microsoft, "microsoft"},
    {ConnectedAppID::bitbucket, "bitbucket"},
    {ConnectedAppID::jira, "jira"},
    {ConnectedAppID::asana, "asana"},
    {ConnectedAppID::whatsappBusiness, "whatsappBusiness"},
    {ConnectedAppID::discord, "discord"},
}};

} // namespace

QString rawValue(ConnectedAppID provider)
{
    for (const auto& [id, name] : providerNames)
        if (id == provider)
            return QString::fromLatin1(name);
    return {};
}

std::optional<ConnectedAppID> connectedAppIDFromRaw(const QString& raw)
{
    for (const auto& [id, name] : providerNames)
        if (raw == QLatin1String(name))
            return id;
    return std::nullopt;
}
