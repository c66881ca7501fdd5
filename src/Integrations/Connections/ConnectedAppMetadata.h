// The first date each provider, and each account of it, was connected, in the user defaults
// under "connectedApp.connectedAt.<provider>[.<account>]". A date once stored is never
// overwritten; a disconnect of the whole provider forgets them all. Main thread only.
#pragma once

#include "Integrations/Connections/ConnectedAppID.h"

#include <QDateTime>
#include <QStringList>
#include <optional>

namespace Platform {
class UserDefaults;
}

namespace ConnectedAppMetadata {

QString connectedAtKey(ConnectedAppID provider);
// The key of one account's date: the provider's key, "." and the account lower-cased.
QString accountKey(ConnectedAppID provider, const QString& account);

// The account's date when the account is named and has one, else the provider's.
std::optional<QDateTime> connectedAt(const Platform::UserDefaults& defaults,
                                     ConnectedAppID provider,
                                     const std::optional<QString>& account = std::nullopt);

// The keys of the dates it added (none when both were already there).
QStringList rememberConnection(Platform::UserDefaults& defaults, ConnectedAppID provider,
                               const std::optional<QString>& account, const QDateTime& at);
void clearConnection(Platform::UserDefaults& defaults, ConnectedAppID provider);

} // namespace ConnectedAppMetadata
