#include "Integrations/GitHub/GitHubTokenStore.h"

#include "Platform/Keychain/Keychain.h"

#include <QStringDecoder>

QString GitHubTokenStore::service()
{
    static const QString composed =
        QStringLiteral("com.ovvelmo.github") + QStringLiteral(".tessera-beta");
    return composed;
}

std::optional<QString> GitHubTokenStore::token(Platform::Keychain& keychain)
{
    auto found = keychain.read(service(), account);
    if (!found || !found.value())
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(*found.value());
    if (utf8.hasError())
        return std::nullopt;
    return text;
}
