// The GitHub access token of the connected account (from the device flow or pasted), kept in
// one keychain item. Calls block on the Secret Service: the app reaches them through
// ConnectedAppCredentials, off the GUI thread.
#pragma once

#include <QString>
#include <optional>

namespace Platform {
class Keychain;
}

namespace GitHubTokenStore {

QString service();
inline const QString account = QStringLiteral("pat");

// None when there is no item, the keychain fails or the data is not UTF-8 text.
std::optional<QString> token(Platform::Keychain& keychain);
// Stores the token trimmed; a blank one clears the item.
bool save(Platform::Keychain& keychain, const QString& token);
bool clear(Platform::Keychain& keychain);

} // namespace GitHubTokenStore
