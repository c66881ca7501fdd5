/*
 * Turns account keys and digest lines into SHA-256 hashes that identify a cached digest. The lines
 * become a fingerprint first, which is then combined with the account hashes into one storage key.
 * The account hashes are also kept separately, so that one account can be recognised later without
 * storing its address.
 */
#include "Assistant/VelmoDigestCacheScope.h"

#include "Platform/Core/Result.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Json/JsonWriter.h"

#include <QCryptographicHash>

#include <algorithm>

namespace Assistant {

namespace {

QStringList normalisedKeys(const QStringList& accounts)
{
    QStringList keys;
    for (const QString& account : accounts) {
        const QString key = account.trimmed().toLower();
        if (!key.isEmpty())
            keys.append(key);
    }
    // QString compares by UTF-16 code units, which for surrogates differs from code points.
    std::sort(keys.begin(), keys.end(),
              [](const QString& a, const QString& b) { return a.toUcs4() < b.toUcs4(); });
    // `unique` drops only neighbouring repeats, so the sort must come first: "google:B", "google:a
    // " and "google:b" end as "google:a", "google:b".
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

} // namespace

VelmoDigestCacheScope::VelmoDigestCacheScope(const QStringList& accounts,
                                             const QString& fingerprint)
    : accountHashes(accountHashesOf(accounts))
{
    // Two accounts give the hash of ["accounts", h1, h2, "content", hash of the fingerprint];
    // changing this layout makes digests already cached unfindable.
    QStringList parts{QStringLiteral("accounts")};
    parts.append(accountHashes);
    parts.append(QStringLiteral("content"));
    parts.append(hash({fingerprint}));
    storageKey = hash(parts);
}

VelmoDigestCacheScope
VelmoDigestCacheScope::current(const QString& fingerprint,
                               const std::function<QStringList()>& emailAccountKeys,
                               const ProcessFlags& flags)
{
    // An empty reader counts as no accounts, because calling an empty `std::function` throws.
    if (flags.isIsolated() || !emailAccountKeys)
        return VelmoDigestCacheScope({}, fingerprint);
    return VelmoDigestCacheScope(emailAccountKeys(), fingerprint);
}

QStringList VelmoDigestCacheScope::accountHashesOf(const QStringList& accounts)
{
    QStringList hashes;
    for (const QString& key : normalisedKeys(accounts))
        hashes.append(hash({key}));
    return hashes;
}

QString VelmoDigestCacheScope::contentFingerprint(const QStringList& newsletterLines,
                                                  const QStringList& briefingLines)
{
    // The labels mark where each group starts: "a" as a newsletter and "b" as briefing hash
    // differently from both as briefing.
    QStringList parts{QStringLiteral("newsletters")};
    parts.append(newsletterLines);
    parts.append(QStringLiteral("briefing"));
    parts.append(briefingLines);
    return hash(parts);
}

QString VelmoDigestCacheScope::hash(const QStringList& texts)
{
    // JSON keeps the borders between texts, so "ab", "c" and "a", "bc" differ where plain joining
    // would make them equal.
    Platform::JsonValue::Array array;
    array.reserve(size_t(texts.size()));
    for (const QString& text : texts)
        array.emplace_back(text);
    const auto encoded = Platform::writeJson(Platform::JsonValue(std::move(array)));
    const QByteArray bytes = encoded ? encoded.value() : QByteArray();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace Assistant
