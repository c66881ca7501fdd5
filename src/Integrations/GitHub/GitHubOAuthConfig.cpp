#include "Integrations/GitHub/GitHubOAuthConfig.h"

#include "Platform/Defaults/UserDefaults.h"

#ifndef ORV_GITHUB_CLIENT_ID
#define ORV_GITHUB_CLIENT_ID ""
#endif

namespace GitHubOAuthConfig {

QString clientID(const Platform::UserDefaults& defaults)
{
    const QString stored = defaults.stringValue(clientIDKey).value_or(QString()).trimmed();
    return stored.isEmpty() ? QStringLiteral(ORV_GITHUB_CLIENT_ID) : stored;
}

bool isConfigured(const Platform::UserDefaults& defaults)
{
    return !clientID(defaults).trimmed().isEmpty();
}

void saveClientID(Platform::UserDefaults& defaults, const QString& clientID)
{
    const QString trimmed = clientID.trimmed();
    if (trimmed.isEmpty())
        defaults.remove(clientIDKey);
    else
        defaults.setString(clientIDKey, trimmed);
}

} // namespace GitHubOAuthConfig
