// The Bitbucket access token the user pasted, kept in one keychain item. Calls block on the
// Secret Service: the app reaches them through ConnectedAppCredentials, off the GUI thread.
#pragma once

#include <QString>
#include <optional>

namespace Platform {
class Keychain;
}

namespace BitbucketTokenStore {

QString service();
inline const QString account = QStringLiteral("token");

std::optional<QString> token(Platform::Keychain& keychain);
// Stores the token trimmed; a blank one clears the item.
bool save(Platform::Keychain& keychain, const QString& token);
bool clear(Platform::Keychain& keychain);

} // namespace BitbucketTokenStore
