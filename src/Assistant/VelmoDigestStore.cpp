/*
 * Keeps one digest as a JSON record with a separate day entry beside it. A lookup compares the day
 * entry first and then the record's own version, day and scope key, and any mismatch is a miss
 * that leaves the cache as it is. Saving replaces both entries, and clearing by account uses the
 * hashes stored in the record.
 */
#include "Assistant/VelmoDigestStore.h"

#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Json/JsonWriter.h"

#include <QLocale>

namespace Assistant::VelmoDigestStore {

namespace {

// The stored record.
struct CachedDigest {
    // `save` fills this struct by position, so the order of the fields matters.
    qint64 version = formatVersion;
    QString day;
    QString scopeKey;
    QStringList accountHashes;
    VelmoInboxDigest digest;

    Platform::JsonValue toJson() const
    {
        Platform::JsonValue::Array hashes;
        for (const QString& hash : accountHashes)
            hashes.emplace_back(hash);
        return Platform::JsonValue::Object{
            {QStringLiteral("version"), version},
            {QStringLiteral("day"), day},
            {QStringLiteral("scopeKey"), scopeKey},
            {QStringLiteral("accountHashes"), std::move(hashes)},
            {QStringLiteral("digest"), digest.toJson()},
        };
    }
};

std::optional<CachedDigest> readRecord(const Platform::UserDefaults& defaults)
{
    const std::optional<QByteArray> data = defaults.dataValue(digestKey);
    if (!data)
        return std::nullopt;
    const auto parsed = Platform::parseJson(*data);
    if (!parsed)
        return std::nullopt;
    // The members are read without checking each one; the single `ok()` at the end rejects the
    // whole record if any did not fit.
    const Platform::JsonDecoder in(parsed.value());
    CachedDigest record;
    record.version = in.member(u"version").integer();
    record.day = in.member(u"day").string();
    record.scopeKey = in.member(u"scopeKey").string();
    record.accountHashes = in.member(u"accountHashes").strings();
    record.digest = VelmoInboxDigest::fromJson(in.member(u"digest"));
    if (!in.ok())
        return std::nullopt;
    return record;
}

void removeBoth(Platform::UserDefaults& defaults)
{
    defaults.remove(digestKey);
    defaults.remove(dayKey);
}

} // namespace

QString dayKeyOf(const QDateTime& now)
{
    // A fixed locale keeps the digits and the form the same whatever the system's language, as the
    // days are compared as text.
    return QLocale(QStringLiteral("en_US_POSIX"))
        .toString(now.toLocalTime().date(), QStringLiteral("yyyy-MM-dd"));
}

std::optional<VelmoInboxDigest> today(const VelmoDigestCacheScope& scope, const QDateTime& now,
                                      const Platform::UserDefaults& defaults)
{
    const QString day = dayKeyOf(now);
    // A digest of another day is turned away here without parsing its JSON.
    if (defaults.stringValue(dayKey) != day)
        return std::nullopt;
    const std::optional<CachedDigest> record = readRecord(defaults);
    if (!record || record->version != formatVersion || record->day != day ||
        record->scopeKey != scope.storageKey)
        return std::nullopt;
    return record->digest;
}

void save(const VelmoInboxDigest& digest, const VelmoDigestCacheScope& scope, const QDateTime& now,
          Platform::UserDefaults& defaults, const ProcessFlags& flags)
{
    if (flags.isIsolated())
        return;
    const CachedDigest record{formatVersion, dayKeyOf(now), scope.storageKey, scope.accountHashes,
                              digest};
    // Encoding comes before any write, so a failure leaves the earlier digest and its day in
    // place.
    const auto encoded = Platform::writeJson(record.toJson());
    if (!encoded)
        return;
    // The day is written last: until then a first digest of the day is still a miss.
    defaults.setData(digestKey, encoded.value());
    defaults.setString(dayKey, record.day);
}

void clear(Platform::UserDefaults& defaults, const ProcessFlags& flags)
{
    if (!flags.isIsolated())
        removeBoth(defaults);
}

void clear(const QStringList& accounts, Platform::UserDefaults& defaults)
{
    const QStringList hashes = VelmoDigestCacheScope::accountHashesOf(accounts);
    if (hashes.isEmpty())
        return;
    const std::optional<CachedDigest> record = readRecord(defaults);
    // Without readable hashes nobody can tell whose mail the digest covers, so it goes.
    if (!record) {
        removeBoth(defaults);
        return;
    }
    // One shared account is enough, since the summary mixes the mail of all its accounts. The
    // version is not compared, so a record of another format that still decodes is judged by its
    // hashes too.
    for (const QString& hash : hashes) {
        if (record->accountHashes.contains(hash)) {
            removeBoth(defaults);
            return;
        }
    }
}

} // namespace Assistant::VelmoDigestStore
