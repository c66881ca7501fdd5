/*
 * Checks a cache that holds one inbox digest for one day, one set of accounts and one set of
 * lines. A scope turns account keys and a fingerprint of the lines into hashes and a storage key;
 * saving writes a JSON record and a separate day entry, and reading serves the digest only if
 * version, day and scope all fit. Reading leaves an unfit record where it is, while clearing takes
 * both entries together. In an isolated process saving and flagged clearing do nothing and account
 * keys aren't read.
 */
#include "Assistant/VelmoDigestStore.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QCryptographicHash>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace Assistant;
using namespace Platform;

namespace {

const VelmoInboxDigest digest{QStringLiteral("- Novidade"), QStringLiteral("Dia tranquilo."),
                              QDateTime(QDate(2026, 3, 9), QTime(8, 0), QTimeZone::utc())};
const QString fingerprint = VelmoDigestCacheScope::contentFingerprint(
    {QStringLiteral("n1")}, {QStringLiteral("b1"), QStringLiteral("b2")});
// Built from the fingerprint above, so the order of these definitions matters.
const VelmoDigestCacheScope scope({QStringLiteral("google:ana@ex.com")}, fingerprint);
const ProcessFlags notIsolated{};
// Setting the second flag alone is enough to count as isolated.
const ProcessFlags isolated{false, true, false};

// Without a time zone the value is in local time, so the day checks hold in whichever zone the
// tests run.
QDateTime local(int day, int hour, int minute)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute));
}

// Works out the expected hash apart from the class. Callers pass the JSON bytes as literals, which
// pins the exact text that is hashed.
QString sha256Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace

TEST(VelmoDigestCacheScope, KeysAreNormalisedAndHashedAsJsonLists)
{
    // The slash is hashed in its escaped form. A JSON writer that leaves slashes bare would give
    // other hashes, and records already stored would no longer match.
    EXPECT_EQ(VelmoDigestCacheScope::hash({QStringLiteral("a/b")}),
              sha256Hex(QByteArray(R"(["a\/b"])")));
    const VelmoDigestCacheScope plain({QStringLiteral("google:ana@ex.com")}, QString());
    // Three spellings come down to one account: the first is trimmed and lower-cased, the second
    // is then a duplicate, and the blank third is dropped.
    const VelmoDigestCacheScope spelled({QStringLiteral("  Google:Ana@Ex.com \n"),
                                         QStringLiteral("google:ana@ex.com"),
                                         QStringLiteral("   ")},
                                        QString());
    EXPECT_EQ(spelled, plain);
    ASSERT_EQ(plain.accountHashes.size(), 1);
    EXPECT_EQ(plain.accountHashes.front(), sha256Hex(QByteArray(R"(["google:ana@ex.com"])")));
    // SHA-256 gives 32 bytes, which makes 64 hex digits.
    EXPECT_EQ(plain.storageKey.size(), 64);

    const QStringList two = {QStringLiteral("microsoft:b@ex.com"),
                             QStringLiteral("google:a@ex.com")};
    // The same accounts in the other order must give an equal scope, or a digest would be lost
    // whenever the accounts were listed differently.
    const QStringList swapped = {two.at(1), two.at(0)};
    EXPECT_EQ(VelmoDigestCacheScope(two, fingerprint), VelmoDigestCacheScope(swapped, fingerprint));
    EXPECT_EQ(VelmoDigestCacheScope(two, fingerprint).accountHashes.front(),
              VelmoDigestCacheScope::hash({QStringLiteral("google:a@ex.com")}));

    // The account hashes depend on the accounts alone, which lets a cache be matched to an account
    // whatever lines it was made from. The storage key depends on both.
    const VelmoDigestCacheScope other(two, QStringLiteral("outra"));
    EXPECT_EQ(other.accountHashes, VelmoDigestCacheScope(two, fingerprint).accountHashes);
    EXPECT_NE(other.storageKey, VelmoDigestCacheScope(two, fingerprint).storageKey);

    // With no accounts nothing stands between the two labels. The fingerprint goes in as the hash
    // of a one-item list, not as it is.
    const VelmoDigestCacheScope none({}, QStringLiteral("f"));
    EXPECT_EQ(none.storageKey,
              VelmoDigestCacheScope::hash({QStringLiteral("accounts"), QStringLiteral("content"),
                                           VelmoDigestCacheScope::hash({QStringLiteral("f")})}));
}

TEST(VelmoDigestCacheScope, AnyChangeOfTheLinesChangesTheFingerprint)
{
    const QStringList a = {QStringLiteral("x")};
    const QStringList b = {QStringLiteral("y")};
    const QString base = VelmoDigestCacheScope::contentFingerprint(a, b);
    EXPECT_NE(VelmoDigestCacheScope::contentFingerprint(b, a), base);
    // The same two lines in the same order, but both in the second list: where one list ends and
    // the other begins is part of the fingerprint.
    EXPECT_NE(VelmoDigestCacheScope::contentFingerprint({}, a + b), base);
    // Unlike account keys, lines aren't trimmed, so one trailing space makes a different
    // fingerprint.
    EXPECT_NE(VelmoDigestCacheScope::contentFingerprint(a, {QStringLiteral("y ")}), base);
    EXPECT_EQ(VelmoDigestCacheScope::contentFingerprint(a, b), base);
}

TEST(VelmoDigestCacheScope, AnIsolatedProcessReadsNoAccounts)
{
    int reads = 0;
    // Passed as a function so that the read itself can be skipped; the counter shows that it was,
    // not just that the result was dropped.
    const auto keys = [&] {
        ++reads;
        return QStringList{QStringLiteral("google:a@ex.com")};
    };
    EXPECT_TRUE(VelmoDigestCacheScope::current(QString(), keys, isolated).accountHashes.isEmpty());
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(VelmoDigestCacheScope::current(QString(), keys, notIsolated).accountHashes.size(), 1);
}

TEST(VelmoDigestStore, ADigestServesItsDayAndScopeOnly)
{
    const auto defaults = UserDefaults::makeInMemory();
    VelmoDigestStore::save(digest, scope, local(9, 23, 59), *defaults, notIsolated);
    EXPECT_EQ(defaults->stringValue(VelmoDigestStore::dayKey), QStringLiteral("2026-03-09"));

    EXPECT_EQ(VelmoDigestStore::today(scope, local(9, 23, 59), *defaults), digest);
    // Earlier than the moment of saving, yet served: only the date is compared. Two minutes after
    // the save, at 00:01 on the 10th, the digest is no longer served.
    EXPECT_EQ(VelmoDigestStore::today(scope, local(9, 0, 0), *defaults), digest);
    EXPECT_EQ(VelmoDigestStore::today(scope, local(10, 0, 1), *defaults), std::nullopt);
    const VelmoDigestCacheScope otherLines({QStringLiteral("google:ana@ex.com")},
                                           QStringLiteral("outra"));
    EXPECT_EQ(VelmoDigestStore::today(otherLines, local(9, 12, 0), *defaults), std::nullopt);
    EXPECT_TRUE(defaults->contains(VelmoDigestStore::digestKey)) << "reading never removes";
}

TEST(VelmoDigestStore, AnUnusableRecordIsNeverServed)
{
    // Writes both entries directly, without save(), so that records save() wouldn't write can be
    // tried.
    const auto withRecord = [](const QByteArray& json) {
        auto defaults = UserDefaults::makeInMemory();
        defaults->setData(VelmoDigestStore::digestKey, json);
        defaults->setString(VelmoDigestStore::dayKey, QStringLiteral("2026-03-09"));
        return defaults;
    };
    const QString key = scope.storageKey;
    const QByteArray good =
        QStringLiteral(R"({"version":2,"day":"2026-03-09","scopeKey":"%1",)"
                       R"("accountHashes":[],"digest":{"news":"n","velmo":"v"}})")
            .arg(key)
            .toUtf8();
    struct Case {
        const char* name;
        QByteArray json;
        bool served;
    };
    // Each bad record differs from the good one in a single point. QByteArray(good) makes a copy
    // first, because replace() changes the array it is called on. In the other-day case the
    // separate day entry still says the 9th, so the day inside the record has to fit as well.
    const std::vector<Case> cases = {
        {"good", good, true},
        {"version 1", QByteArray(good).replace("\"version\":2", "\"version\":1"), false},
        {"another day in the record", QByteArray(good).replace("2026-03-09", "2026-03-08"), false},
        {"missing scope", QByteArray(good).replace("scopeKey", "scope"), false},
        {"corrupt", QByteArray("{\"version\":"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto defaults = withRecord(c.json);
        EXPECT_EQ(VelmoDigestStore::today(scope, local(9, 10, 0), *defaults).has_value(), c.served);
    }
    // The reverse case: a sound record isn't served once its day entry is gone.
    const auto noDay = withRecord(good);
    noDay->remove(VelmoDigestStore::dayKey);
    EXPECT_EQ(VelmoDigestStore::today(scope, local(9, 10, 0), *noDay), std::nullopt);
}

TEST(VelmoDigestStore, ClearingForAccountsRemovesOnlyACoveringOrUnreadableCache)
{
    struct Case {
        const char* name;
        QStringList accounts;
        bool corrupt;
        bool removed;
    };
    // Blank keys come down to no accounts, so nothing is removed, even from a corrupt cache. With
    // a real key, a corrupt record can't show which accounts it covers and is removed to be sure.
    const std::vector<Case> cases = {
        {"no keys", {}, false, false},
        {"blank keys", {QStringLiteral("  "), QString()}, false, false},
        {"another account", {QStringLiteral("microsoft:ana@ex.com")}, false, false},
        {"a covered account in another case", {QStringLiteral(" GOOGLE:Ana@ex.com")}, false, true},
        {"corrupt data", {QStringLiteral("microsoft:x@ex.com")}, true, true},
        {"corrupt data, blank keys", {QStringLiteral(" ")}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto defaults = UserDefaults::makeInMemory();
        VelmoDigestStore::save(digest, scope, local(9, 10, 0), *defaults, notIsolated);
        // Only the record is overwritten and the day entry stays sound, so the checks below show
        // whether both are removed together.
        if (c.corrupt)
            defaults->setData(VelmoDigestStore::digestKey, QByteArray("nao e json"));
        VelmoDigestStore::clear(c.accounts, *defaults);
        EXPECT_EQ(!defaults->contains(VelmoDigestStore::digestKey), c.removed);
        EXPECT_EQ(!defaults->contains(VelmoDigestStore::dayKey), c.removed);
    }
}

TEST(VelmoDigestStore, AnIsolatedProcessNeverWritesOrClearsButReads)
{
    const auto defaults = UserDefaults::makeInMemory();
    VelmoDigestStore::save(digest, scope, local(9, 10, 0), *defaults, isolated);
    // The whole store is looked at, not just the two known keys, so an entry under another name
    // would show too.
    EXPECT_TRUE(defaults->dictionaryRepresentation().isEmpty());

    VelmoDigestStore::save(digest, scope, local(9, 10, 0), *defaults, notIsolated);
    VelmoDigestStore::clear(*defaults, isolated);
    EXPECT_EQ(VelmoDigestStore::today(scope, local(9, 11, 0), *defaults), digest);
    VelmoDigestStore::clear(*defaults, notIsolated);
    EXPECT_TRUE(defaults->dictionaryRepresentation().isEmpty());
}
