/*
 * Checks how accepting the legal texts is stored as a JSON receipt in the user defaults, and when
 * a stored receipt still counts. Accepting writes the receipt under one key; reading it back needs
 * the whole receipt to parse, and being current also needs its versions and evidence hash to match
 * those in force. The tests go through that path with a real file, with hand-made receipts in
 * memory, and with a file that cannot be written. A fixed clock makes the stored date predictable.
 */
#include "Settings/LegalAcceptanceStore.h"
#include "Platform/Core/Result.h"

#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Settings/LegalDocument.h"
#include "Settings/LegalDocumentContent.h"
#include "TempFolder.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

using LegalAcceptanceStore::receiptKey;

// Lies 9405 whole days after 2001-01-01, or 812592000 seconds; 14:30:15.250 adds 52215.25, which
// gives the 812644215.25 expected below. A quarter of a second is exact in binary, so the fraction
// is not blurred by rounding.
const QDateTime acceptedAt(QDate(2026, 10, 2), QTime(14, 30, 15, 250), QTimeZone::utc());

QJsonObject storedObject(const Platform::UserDefaults& defaults)
{
    // A missing value or bytes that are not a JSON object give an empty object, so the checks on
    // its keys fail one by one instead of crashing.
    return QJsonDocument::fromJson(defaults.dataValue(receiptKey).value_or(QByteArray())).object();
}

} // namespace

// An acceptance stores the eight keys in their form and counts at once and after a restart.
TEST(LegalAcceptanceStore, AnAcceptanceIsStoredInItsFormAndCountsAfterARestart)
{
    TestSupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("standard.json"));
    const Platform::ManualClock clock(acceptedAt);
    LegalAcceptanceReceipt receipt;
    {
        // The inner scope ends this instance before the same path is opened again below, so the
        // second one has to get the receipt from the file and not from shared memory.
        auto defaults = Platform::UserDefaults::makeAtPath(path);
        EXPECT_FALSE(LegalAcceptanceStore::isCurrent(*defaults));
        auto accepted = LegalAcceptanceStore::accept(*defaults, clock);
        ASSERT_TRUE(accepted.ok()) << accepted.error().toStdString();
        receipt = accepted.value();
        EXPECT_TRUE(LegalAcceptanceStore::isCurrent(*defaults));

        const QJsonObject object = storedObject(*defaults);
        // The count takes in the locale as well, whose value is not compared here.
        EXPECT_EQ(object.keys().size(), 8);
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"))
                .match(object.value("id").toString())
                .hasMatch())
            << object.value("id").toString().toStdString();
        // Seconds since 2001-01-01, with the fraction.
        EXPECT_DOUBLE_EQ(object.value("acceptedAt").toDouble(), 812644215.25);
        EXPECT_EQ(object.value("channel").toString(), QStringLiteral("local"));
        EXPECT_EQ(object.value("termsVersion").toString(), QStringLiteral("zidav-2026-09-30.2"));
        EXPECT_EQ(object.value("privacyVersion").toString(), QStringLiteral("zidav-2026-09-30.2"));
        EXPECT_FALSE(object.value("appVersion").toString().isEmpty());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$"))
                        .match(object.value("evidenceHash").toString())
                        .hasMatch());
    }
    auto restarted = Platform::UserDefaults::makeAtPath(path);
    EXPECT_TRUE(LegalAcceptanceStore::isCurrent(*restarted));
    // Compares with the receipt that accept returned, so what was handed to the caller and what
    // was written must agree after the trip through JSON.
    EXPECT_EQ(LegalAcceptanceStore::currentReceipt(*restarted), receipt);
}

// The hash follows both versions and every character of the two texts, never the sources note.
TEST(LegalAcceptanceStore, TheEvidenceHashFollowsTheVersionsAndEveryCharacterOfTheTwoTexts)
{
    const QString terms = LegalDocuments::text(LegalDocument::terms);
    const QString privacy = LegalDocuments::text(LegalDocument::privacy);
    const QString version = LegalAcceptanceStore::currentTermsVersion;
    // Stops the test on an empty text, because the change in the middle further down needs a
    // character to replace.
    ASSERT_FALSE(terms.isEmpty());
    ASSERT_FALSE(privacy.isEmpty());
    const QString shipped = LegalDocumentContent::evidenceHash();
    // The form without arguments must equal the four-argument form fed with the current versions
    // and texts. The same version string stands for both documents here.
    EXPECT_EQ(shipped, LegalDocumentContent::evidenceHash(version, version, terms, privacy));
    // SHA-256 of the four texts joined with nothing between them.
    EXPECT_EQ(LegalDocumentContent::evidenceHash(QStringLiteral("a"), QStringLiteral("b"),
                                                 QStringLiteral("c"), QStringLiteral("d")),
              QStringLiteral("88d4266fd4e6338d13b845fcf289579d209c897823b9217da3e161936f031589"));

    QString oneCharacterOff = terms;
    // Swapping a character in the middle keeps the length, so a hash that took in just the sizes
    // or the ends of the text would not notice. Had the text a § at this very place already, the
    // two hashes would be equal and the check would fail.
    oneCharacterOff[oneCharacterOff.size() / 2] = QChar(u'§');
    const struct {
        const char* name;
        QString hash;
    } changes[] = {
        {"terms version",
         LegalDocumentContent::evidenceHash(version + "x", version, terms, privacy)},
        {"privacy version", LegalDocumentContent::evidenceHash(version, "x", terms, privacy)},
        {"one character of the terms",
         LegalDocumentContent::evidenceHash(version, version, oneCharacterOff, privacy)},
        {"privacy text",
         LegalDocumentContent::evidenceHash(version, version, terms, privacy + " ")},
    };
    for (const auto& change : changes)
        EXPECT_NE(change.hash, shipped) << change.name;
}

// A receipt counts only while all of it reads and it names what is in force; what does not
// read is simply no acceptance.
TEST(LegalAcceptanceStore, AReceiptCountsOnlyWhenItReadsAndNamesWhatIsInForce)
{
    const QString version = LegalAcceptanceStore::currentTermsVersion;
    // A complete receipt that counts. The cases below change or drop one key of it at a time, so a
    // wrong outcome points to that key.
    const QJsonObject current{
        {"id", "E621E1F8-C36C-495A-93FC-0C247A3E6E5F"},
        {"termsVersion", version},
        {"privacyVersion", version},
        {"acceptedAt", 812644215.25},
        {"locale", "pt_BR"},
        {"channel", "local"},
        {"appVersion", "development"},
        {"evidenceHash", LegalDocumentContent::evidenceHash()},
    };
    // Inserting replaces a key that exists and adds one that does not, so the same helper serves
    // "termsVersion" and the extra "origin".
    const auto with = [&current](const char* key, const QJsonValue& value) {
        QJsonObject changed = current;
        changed.insert(QLatin1String(key), value);
        return QJsonDocument(changed).toJson();
    };
    const auto without = [&current](const char* key) {
        QJsonObject changed = current;
        changed.remove(QLatin1String(key));
        return QJsonDocument(changed).toJson();
    };
    // The terms begin with the "#" of their title, so an X in its place is a real change of one
    // character.
    const QString termsOneCharacterOff =
        LegalDocuments::text(LegalDocument::terms).replace(0, 1, QStringLiteral("X"));
    // Reading and being current are separate answers. A receipt for another version still reads,
    // with true and false, while one that lacks a key does neither.
    const struct {
        const char* name;
        QByteArray stored;
        bool reads;
        bool isCurrent;
    } cases[] = {
        {"current", QJsonDocument(current).toJson(), true, true},
        {"an extra key", with("origin", "elsewhere"), true, true},
        {"another terms version", with("termsVersion", "zidav-2026-01-01.1"), true, false},
        {"another privacy version", with("privacyVersion", "zidav-2026-01-01.1"), true, false},
        {"a changed character of the terms",
         with("evidenceHash",
              LegalDocumentContent::evidenceHash(version, version, termsOneCharacterOff,
                                                 LegalDocuments::text(LegalDocument::privacy))),
         true, false},
        // What an earlier build's shorter texts gave: whoever accepted them is asked again.
        {"accepted for the earlier texts",
         with("evidenceHash", "4159edbbffbd1ef6c3f067bb4859c0d329490653b62bbdb188f8b9d02752d079"),
         true, false},
        {"the date as text", with("acceptedAt", "2026-10-02T14:30:15Z"), false, false},
        {"no id", without("id"), false, false},
        {"no date", without("acceptedAt"), false, false},
        {"no locale", without("locale"), false, false},
        {"no channel", without("channel"), false, false},
        {"no app version", without("appVersion"), false, false},
        {"no hash", without("evidenceHash"), false, false},
        {"not JSON", "{\"id\":", false, false},
        {"an array", "[]", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case keeps the receipt of the case before from being read.
        auto defaults = Platform::UserDefaults::makeInMemory();
        // The bytes go straight under the key, past accept, which is how malformed receipts can be
        // tried at all.
        defaults->setData(receiptKey, c.stored);
        EXPECT_EQ(LegalAcceptanceStore::currentReceipt(*defaults).has_value(), c.reads);
        EXPECT_EQ(LegalAcceptanceStore::isCurrent(*defaults), c.isCurrent);
    }
    // A value of another type is no receipt either.
    auto defaults = Platform::UserDefaults::makeInMemory();
    // This is the JSON that counted as the first case; stored as a string and not as data, it must
    // be ignored.
    defaults->setString(receiptKey, QString::fromUtf8(QJsonDocument(current).toJson()));
    EXPECT_FALSE(LegalAcceptanceStore::isCurrent(*defaults));
}

// A receipt that cannot be written is reported and leaves the earlier value as it was.
TEST(LegalAcceptanceStore, AnAcceptanceThatCannotBeWrittenIsReportedAndLeavesTheEarlierValue)
{
    TestSupport::TempFolder folder;
    // The suite's file sits in a folder that is a file, so no write can succeed.
    QFile blocker(folder.file(QStringLiteral("blocked")));
    // Opening for writing creates the file on disk, and it has to exist before the store tries to
    // use its path as a folder.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto defaults = Platform::UserDefaults::makeAtPath(folder.file("blocked/standard.json"));
    // Holds an id and nothing else, so it does not read as a receipt and can never be mistaken for
    // a successful acceptance at the end.
    const QByteArray earlier("{\"id\":\"stale\"}");
    // The store cannot put this on disk either, yet the test expects it back below, so the value
    // must be held in memory.
    defaults->setData(receiptKey, earlier);
    const Platform::ManualClock clock(acceptedAt);

    const auto accepted = LegalAcceptanceStore::accept(*defaults, clock);
    ASSERT_FALSE(accepted.ok());
    // Compares the fixed opening and leaves open what follows the colon.
    EXPECT_TRUE(accepted.error().startsWith(QStringLiteral("O aceite não pôde ser salvo: ")))
        << accepted.error().toStdString();
    // The bytes must be the earlier ones exactly. If the new receipt stayed in memory after the
    // failed write, the acceptance would count until the next start and then be gone.
    EXPECT_EQ(defaults->dataValue(receiptKey), earlier);
    EXPECT_FALSE(LegalAcceptanceStore::isCurrent(*defaults));
}
