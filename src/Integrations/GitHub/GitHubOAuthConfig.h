// The client id of GitHub's device flow: the setting "github.oauth.clientID", else the build's
// default (empty unless the build sets one). It is configuration, never a secret.
#pragma once

#include <QString>
#include <QUrl>

namespace Platform {
class UserDefaults;
}

namespace GitHubOAuthConfig {

inline const QString clientIDKey = QStringLiteral("github.oauth.clientID");

// GitHub's web host, on which the device flow's two endpoints lie; tests use their own.
inline QUrl defaultWebBase()
{
    return QUrl(QStringLiteral("https://github.com"));
}

QString clientID(const Platform::UserDefaults& defaults);
bool isConfigured(const Platform::UserDefaults& defaults);
// A blank id removes the setting, so the build's default applies again.
void saveClientID(Platform::UserDefaults& defaults, const QString& clientID);

} // namespace GitHubOAuthConfig
