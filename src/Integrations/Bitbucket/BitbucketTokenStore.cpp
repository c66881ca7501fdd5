/*
 * Reads, saves and clears the pasted token by handing each call to `PastedTokenItem` with the same
 * service and account, which must stay the same for a stored token to be found again.
 */
#include "Integrations/Bitbucket/BitbucketTokenStore.h"

#include "Integrations/OAuth/PastedTokenItem.h"

QString BitbucketTokenStore::service()
{
    static const QString composed =
        QStringLiteral("com.ovvelmo.bitbucket") + QStringLiteral(".tessera-beta");
    return composed;
}

std::optional<QString> BitbucketTokenStore::token(Platform::Keychain& keychain)
{
    return PastedTokenItem::read(keychain, service(), account);
}

bool BitbucketTokenStore::save(Platform::Keychain& keychain, const QString& token)
{
    return PastedTokenItem::save(keychain, service(), account, token);
}

bool BitbucketTokenStore::clear(Platform::Keychain& keychain)
{
    return PastedTokenItem::clear(keychain, service(), account);
}
