// A provider's OAuth client id as a setting: what the user saved under the provider's key,
// trimmed, or else the build's default. Client ids are public; no secret is ever kept here.
#pragma once

#include <QString>

namespace Platform {
class UserDefaults;
}

namespace OAuthClientIDSetting {

QString read(const Platform::UserDefaults& defaults, const QString& key,
             const QString& buildDefault);
// An empty id removes the setting, so the build's default applies again.
void save(Platform::UserDefaults& defaults, const QString& key, const QString& clientID);

} // namespace OAuthClientIDSetting
