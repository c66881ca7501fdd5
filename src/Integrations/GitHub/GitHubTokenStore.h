// The GitHub access token of the connected account, kept in one keychain item.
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

} // namespace GitHubTokenStore
