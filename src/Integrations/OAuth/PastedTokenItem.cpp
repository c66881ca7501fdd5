#include "Integrations/OAuth/PastedTokenItem.h"

#include "Platform/Core/Result.h"
#include "Platform/Keychain/Keychain.h"

#include <QStringDecoder>

std::optional<QString> PastedTokenItem::read(Platform::Keychain& keychain, const QString& service,
                                             const QString& account)
{
    auto found = keychain.read(service, account);
    if (!found || !found.value())
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(*found.value());
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

bool PastedTokenItem::save(Platform::Keychain& keychain, const QString& service,
                           const QString& account, const QString& token)
{
    const QString trimmed = token.trimmed();
    if (trimmed.isEmpty())
        return clear(keychain, service, account);
    return keychain.write(service, account, trimmed.toUtf8()).ok();
}

bool PastedTokenItem::clear(Platform::Keychain& keychain, const QString& service,
                            const QString& account)
{
    return keychain.remove(service, account).ok();
}
