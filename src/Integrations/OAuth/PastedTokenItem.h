// A token kept alone in one Keychain item as UTF-8 text (GitHub's "pat", Bitbucket's "token").
// Calls block on the Secret Service: they run on ConnectedAppCredentials's worker.
#pragma once

#include <QString>
#include <optional>

namespace Platform {
class Keychain;
}

namespace PastedTokenItem {

// None when there is no item, the keychain fails or the data is not UTF-8 text.
std::optional<QString> read(Platform::Keychain& keychain, const QString& service,
                            const QString& account);
// Stores the token trimmed; a blank token deletes the item instead. False when the keychain
// refused, the item then left as it was.
bool save(Platform::Keychain& keychain, const QString& service, const QString& account,
          const QString& token);
// A missing item counts as success.
bool clear(Platform::Keychain& keychain, const QString& service, const QString& account);

} // namespace PastedTokenItem
