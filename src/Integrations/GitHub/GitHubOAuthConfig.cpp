#include "Integrations/GitHub/GitHubOAuthConfig.h"

#include "Integrations/OAuth/OAuthClientIDSetting.h"

#ifndef ORV_GITHUB_CLIENT_ID
#define ORV_GITHUB_CLIENT_ID ""
#endif

namespace GitHubOAuthConfig {

QString clientID(const Platform::UserDefaults& defaults)
{
    return OAuthClientIDSetting::read(defaults, clientIDKey, QStringLiteral(ORV_GITHUB_CLIENT_ID));
}

bool isConfigured(const Platform::UserDefaults& defaults)
{
    return !clientID(defaults).trimmed().isEmpty();
}

void saveClientID(Platform::UserDefaults& defaults, const QString& clientID)
{
    OAuthClientIDSetting::save(defaults, clientIDKey, clientID);
}

} // namespace GitHubOAuthConfig
