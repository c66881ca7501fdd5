/*
 * Keeps write-once connection dates in the user defaults, one per provider and one per account.
 * The account keys extend the provider's key, which lets `clearConnection` find them by prefix
 * without knowing the accounts.
 */
#include "Integrations/Connections/ConnectedAppMetadata.h"

#include "Platform/Defaults/UserDefaults.h"

namespace {

void storeOnce(Platform::UserDefaults& defaults, const QString& key, const QDateTime& at,
               QStringList& added)
{
    // The presence of the key decides, not whether its value reads as a date.
    if (defaults.contains(key))
        return;
    defaults.setDate(key, at);
    added.push_back(key);
}

} // namespace

QString ConnectedAppMetadata::connectedAtKey(ConnectedAppID provider)
{
    return QStringLiteral("connectedApp.connectedAt.") + rawValue(provider);
}

QString ConnectedAppMetadata::accountKey(ConnectedAppID provider, const QString& account)
{
    return connectedAtKey(provider) + QLatin1Char('.') + account.toLower();
}

std::optional<QDateTime> ConnectedAppMetadata::connectedAt(const Platform::UserDefaults& defaults,
                                                           ConnectedAppID provider,
                                                           const std::optional<QString>& account)
{
    if (account && !account->isEmpty())
        if (auto date = defaults.dateValue(accountKey(provider, *account)))
            return date;
    return defaults.dateValue(connectedAtKey(provider));
}

QStringList ConnectedAppMetadata::rememberConnection(Platform::UserDefaults& defaults,
                                                     ConnectedAppID provider,
                                                     const std::optional<QString>& account,
                                                     const QDateTime& at)
{
    QStringList added;
    // The provider's date is tried even when an account is named: the first account adds two keys,
    // a second one later only its own.
    if (account && !account->isEmpty())
        storeOnce(defaults, accountKey(provider, *account), at, added);
    storeOnce(defaults, connectedAtKey(provider), at, added);
    return added;
}

void ConnectedAppMetadata::clearConnection(Platform::UserDefaults& defaults,
                                           ConnectedAppID provider)
{
    const QString key = connectedAtKey(provider);
    // The closing dot keeps the prefix from matching a provider whose name merely begins with this
    // one; the provider's own key lacks it and is removed separately.
    const QString accountPrefix = key + QLatin1Char('.');
    defaults.remove(key);
    for (const QString& stored : defaults.dictionaryRepresentation().keys())
        if (stored.startsWith(accountPrefix))
            defaults.remove(stored);
}
