/*
 * Builds and hashes connection keys, so that accounts differing only in case or outer spaces share
 * one key.
 */
#include "Integrations/Connections/ConnectedAppConnectionKey.h"

QString ConnectedAppConnectionKey::normalizedAccount(const QString& account)
{
    return account.trimmed().toLower();
}

ConnectedAppConnectionKey ConnectedAppConnectionKey::of(ConnectedAppID provider,
                                                        const QString& account,
                                                        std::optional<ConnectedAppFeature> feature)
{
    return {provider, normalizedAccount(account), feature};
}

size_t qHash(const ConnectedAppConnectionKey& key, size_t seed)
{
    // Shifting by one keeps "no feature" apart from the feature numbered 0: they hash as 0 and 1.
    const int feature = key.feature ? int(*key.feature) + 1 : 0;
    return qHashMulti(seed, int(key.provider), key.account, feature);
}
