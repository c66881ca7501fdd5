// The Bible module's consent: a receipt is current only for this version and the hash of the
// exact text that ships, whatever its age, locale or extra keys.
#include "Bible/Consent/BibleAccessAcceptanceStore.h"
#include "Bible/Consent/BibleAccessDisclosureContent.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// A fixed moment in UTC, so the stored number does not depend on the clock or time zone of the
// machine.
const QDateTime consentInstant(QDate(2026, 9, 1), QTime(12, 0), Qt::UTC);

// A missing receipt or bytes that are not JSON give an empty object here, not an error.
QJsonObject storedReceipt(const Platform::UserDefaults& defaults)
{
    return QJsonDocument::fromJson(
               defaults.dataValue(BibleAccessAcceptanceStore::receiptKey).value_or(QByteArray()))
        .object();
}

// Writes straight to the store's key, past accept(), so a test can plant receipts that accept()
// would not produce.
void storeReceipt(Platform::UserDefaults& defaults, const QJsonObject& receipt)
{
    defaults.setData(BibleAccessAcceptanceStore::receiptKey,
                     QJsonDocument(receipt).toJson(QJsonDocument::Compact));
}

TEST(BibleAccessConsentTest, TheHashIsTheVersionAndTextsSHA256InLowerCaseHex)
{
    const QString hash = BibleAccessDisclosureContent::evidenceHash();
    // SHA-256 gives 32 bytes, which are 64 hex digits.
    EXPECT_EQ(hash.size(), 64);
    EXPECT_EQ(hash, hash.toLower());
    // No separator between version and text.
    EXPECT_EQ(
        BibleAccessDisclosureContent::evidenceHash(QStringLiteral("v"), QStringLiteral("abc")),
        BibleAccessDisclosureContent::evidenceHash(QStringLiteral("va"), QStringLiteral("bc")));
    // With no version in front, the input is just "abc", whose SHA-256 is a widely published
    // example. It pins the algorithm without relying on the code under test.
    EXPECT_EQ(BibleAccessDisclosureContent::evidenceHash(QString(), QStringLiteral("abc")),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    EXPECT_TRUE(BibleAccessDisclosureContent::text().startsWith(
        QStringLiteral("ACESSO AO MÓDULO BÍBLIA\n\n")));
    // Four blank lines separate five blocks, the heading being the first. Changing the layout
    // changes the hash, and with it every stored receipt goes stale.
    EXPECT_EQ(BibleAccessDisclosureContent::text().count(QStringLiteral("\n\n")), 4);
    EXPECT_FALSE(BibleAccessDisclosureContent::text().endsWith(u'\n'));
}

TEST(BibleAccessConsentTest, AnAcceptanceIsCurrentUntilTheTextChangesByOneCharacter)
{
    auto defaults = Platform::UserDefaults::makeInMemory();
    EXPECT_FALSE(BibleAccessAcceptanceStore::isCurrent(*defaults));
    const auto first = BibleAccessAcceptanceStore::accept(*defaults, consentInstant);
    ASSERT_TRUE(first);
    EXPECT_TRUE(BibleAccessAcceptanceStore::isCurrent(*defaults));
    const QJsonObject stored = storedReceipt(*defaults);
    // QJsonObject returns its keys sorted, so this list is alphabetical and says nothing about the
    // order of writing.
    EXPECT_EQ(stored.keys(),
              (QStringList{"acceptedAt", "evidenceHash", "id", "locale", "version"}));
    // Seconds since the start of 2001 in UTC: 9374 days of 86400 seconds plus 43200 for noon make
    // 809956800.
    EXPECT_EQ(stored.value("acceptedAt").toDouble(), 809956800.0);
    // The id is stored in capitals and without braces, while QUuid writes small letters.
    EXPECT_EQ(stored.value("id").toString(),
              first.value().id.toString(QUuid::WithoutBraces).toUpper());

    // The same receipt over a text one character longer is stale: the consent is asked again.
    QJsonObject changed = stored;
    // The version stays the same, so the added full stop alone makes the receipt stale.
    changed["evidenceHash"] = BibleAccessDisclosureContent::evidenceHash(
        BibleAccessDisclosureContent::version, BibleAccessDisclosureContent::text() + u'.');
    storeReceipt(*defaults, changed);
    EXPECT_FALSE(BibleAccessAcceptanceStore::isCurrent(*defaults));

    const auto second = BibleAccessAcceptanceStore::accept(*defaults, consentInstant);
    ASSERT_TRUE(second);
    // Accepting again creates a new receipt with its own id instead of renewing the stale one.
    EXPECT_NE(second.value().id, first.value().id);
    EXPECT_TRUE(BibleAccessAcceptanceStore::isCurrent(*defaults));
}

TEST(BibleAccessConsentTest, OnlyTheExactVersionAndHashCount)
{
    auto defaults = Platform::UserDefaults::makeInMemory();
    ASSERT_TRUE(BibleAccessAcceptanceStore::accept(*defaults, consentInstant));
    // Every case below is a copy of this valid receipt with one aspect altered, so a refusal has a
    // single cause.
    const QJsonObject accepted = storedReceipt(*defaults);
    QString lastCharacterChanged = BibleAccessDisclosureContent::version;
    lastCharacterChanged.back() = u'2';
    QJsonObject withoutLocale = accepted;
    // The locale's value does not matter, but the field must be there: without it the receipt does
    // not count.
    withoutLocale.remove("locale");
    QJsonObject extraKey = accepted;
    extraKey["channel"] = "outro";
    QJsonObject elsewhereLongAgo = accepted;
    elsewhereLongAgo["locale"] = "en_US";
    // A negative number lies before 2001; age does not end an acceptance.
    elsewhereLongAgo["acceptedAt"] = -300000000.0;
    QJsonObject otherVersion = accepted;
    otherVersion["version"] = lastCharacterChanged;
    QJsonObject upperCaseHash = accepted;
    // The same digest in capitals is refused, so the hash is compared letter by letter.
    upperCaseHash["evidenceHash"] = accepted.value("evidenceHash").toString().toUpper();
    const struct {
        const char* name;
        QJsonObject receipt;
        bool current;
    } cases[] = {
        {"another version", otherVersion, false},
        {"the hash in capitals", upperCaseHash, false},
        {"no locale", withoutLocale, false},
        {"an extra key", extraKey, true},
        {"another locale, years earlier", elsewhereLongAgo, true},
    };
    for (const auto& c : cases) {
        // Each receipt replaces the one before it under the same key.
        storeReceipt(*defaults, c.receipt);
        EXPECT_EQ(BibleAccessAcceptanceStore::isCurrent(*defaults), c.current) << c.name;
    }
    // Bytes that cannot be read count as no acceptance.
    defaults->setData(BibleAccessAcceptanceStore::receiptKey, "not json");
    EXPECT_FALSE(BibleAccessAcceptanceStore::isCurrent(*defaults));
}

TEST(BibleAccessConsentTest, EnteringClearsTheLegacySyncAndRefusesToSwitchItOn)
{
    auto defaults = Platform::UserDefaults::makeInMemory();
    // Starts with the old sync switched on and a receipt for it, so that a later change to either
    // can be seen.
    defaults->setBool(BibleAccessAcceptanceStore::legacyCloudSyncEnabledKey, true);
    defaults->setData(BibleAccessAcceptanceStore::legacyCloudSyncReceiptKey, "{}");
    // The last argument asks for the old sync. That wish is refused with a text, yet the consent
    // itself is recorded and the old sync receipt stays.
    const auto refused =
        BibleAccessAcceptanceStore::acceptForEntry(*defaults, consentInstant, true);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), BibleAccessAcceptanceStore::legacyCloudSyncUnavailableText);
    EXPECT_TRUE(BibleAccessAcceptanceStore::isCurrent(*defaults));
    EXPECT_TRUE(defaults->contains(BibleAccessAcceptanceStore::legacyCloudSyncReceiptKey));

    // Entering without the sync does the clearing: the switch is stored as false and the old
    // receipt is removed.
    ASSERT_TRUE(BibleAccessAcceptanceStore::acceptForEntry(*defaults, consentInstant, false));
    EXPECT_EQ(defaults->boolValue(BibleAccessAcceptanceStore::legacyCloudSyncEnabledKey), false);
    EXPECT_FALSE(defaults->contains(BibleAccessAcceptanceStore::legacyCloudSyncReceiptKey));
}

} // namespace
