// What Microsoft's sign-in asks for. The client id is the setting "microsoft.oauth.clientID"
// with the build's default; the app is a public client with PKCE and has no secret.
#pragma once

#include "Integrations/Connections/ConnectedAppID.h"
#include "Platform/WebAuth/Pkce.h"

#include <QUrl>
#include <optional>

namespace Platform {
class UserDefaults;
}

// Every host is configurable, so tests point them at 127.0.0.1.
struct MicrosoftEndpoints {
    QUrl login{QStringLiteral("https://login.microsoftonline.com")};
    QUrl graph{QStringLiteral("https://graph.microsoft.com")};
};

namespace MicrosoftOAuthConfig {

inline const QString clientIDKey = QStringLiteral("microsoft.oauth.clientID");
inline const QString tenant = QStringLiteral("common");
// Where the browser comes back to, under the loopback address of the sign-in.
inline const QString redirectPath = QStringLiteral("/auth");

// The setting trimmed, else the build's default (empty when the build sets none).
QString clientID(const Platform::UserDefaults& defaults);
// A blank id removes the setting, so the build's default applies again.
void saveClientID(Platform::UserDefaults& defaults, const QString& clientID);
QString scope(ConnectedAppFeature feature);
std::optional<QUrl> authorizationURL(const MicrosoftEndpoints& endpoints, const QString& clientID,
                                     const QString& redirectURI, const QString& challenge,
                                     const QString& state, ConnectedAppFeature feature);

} // namespace MicrosoftOAuthConfig
