// What Google's sign-in asks for. The client id is a setting ("google.oauth.clientID", in the
// form of the other providers' keys) with the build's default; Google's installed apps are
// public clients with PKCE, so there is no client secret anywhere.
#pragma once

#include "Integrations/Connections/ConnectedAppID.h"
#include "Platform/WebAuth/Pkce.h"

#include <QUrl>
#include <optional>

namespace Platform {
class UserDefaults;
}

// Every host is configurable, so tests point them at 127.0.0.1.
struct GoogleEndpoints {
    QUrl accounts{QStringLiteral("https://accounts.google.com")};
    QUrl token{QStringLiteral("https://oauth2.googleapis.com")};
    QUrl userInfo{QStringLiteral("https://openidconnect.googleapis.com")};
    QUrl drive{QStringLiteral("https://www.googleapis.com")};
    QUrl docs{QStringLiteral("https://docs.googleapis.com")};
};

namespace GoogleConfig {

inline const QString clientIDKey = QStringLiteral("google.oauth.clientID");
// Where the browser comes back to, under the loopback address of the sign-in.
inline const QString redirectPath = QStringLiteral("/oauth2redirect");

// The setting trimmed, else the build's default (empty when the build sets none).
QString clientID(const Platform::UserDefaults& defaults);
// A blank id removes the setting, so the build's default applies again.
void saveClientID(Platform::UserDefaults& defaults, const QString& clientID);

// "openid email" and the feature's scopes, joined by single spaces.
QString scope(ConnectedAppFeature feature);
std::optional<QUrl> authorizationURL(const GoogleEndpoints& endpoints, const QString& clientID,
                                     const QString& redirectURI, const QString& challenge,
                                     const QString& state, ConnectedAppFeature feature);

} // namespace GoogleConfig
