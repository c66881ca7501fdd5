/*
 * Ties one service name and one account name to the pasted-token helper, so reading, saving and
 * clearing all reach the same keychain item.
 */
#include "Integrations/GitHub/GitHubTokenStore.h"

#include "Integrations/OAuth/PastedTokenItem.h"

QString GitHubTokenStore::service()
{
    // Built once, on the first call. Another text would name another item, and a token saved
    // before would no longer be found.
    static const QString composed =
        QStringLiteral("com.ovvelmo.github") + QStringLiteral(".tessera-beta");
    return composed;
}

std::optional<QString> GitHubTokenStore::token(Platform::Keychain& keychain)
{
    return PastedTokenItem::read(keychain, service(), account);
}

bool GitHubTokenStore::save(Platform::Keychain& keychain, const QString& token)
{
    return PastedTokenItem::save(keychain, service(), account, token);
}

bool GitHubTokenStore::clear(Platform::Keychain& keychain)
{
    return PastedTokenItem::clear(keychain, service(), account);
}
