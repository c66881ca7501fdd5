/*
 * Checks how consent to local feedback review is recorded and later judged. Accepting writes a
 * receipt under one defaults key; reading it back and deciding whether it still counts are
 * separate steps, so a receipt can be readable yet stale. The current disclosure version and the
 * hash of its text are the yardstick, and the tests recompute that hash on their own. In-memory
 * defaults serve the logic tests, file-backed ones the write failure.
 */
#include "Assistant/Feedback/VelmoFeedbackConsentStore.h"
#include "Assistant/Feedback/VelmoFeedbackDisclosureContent.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "TempFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace Assistant;
namespace Store = Assistant::VelmoFeedbackConsentStore;

namespace {

// The 250 ms show that the stored time keeps fractions; 0.25 is exact in binary, so no rounding
// blurs the check.
const QDateTime acceptedAt(QDate(2026, 10, 2), QTime(14, 30, 15, 250), Qt::UTC);

TEST(VelmoFeedbackConsentTest, TheDisclosureIsFiveParagraphsAndItsHashCoversVersionThenText)
{
    const QString& text = VelmoFeedbackDisclosureContent::text();
    EXPECT_EQ(text.split(QStringLiteral("\n\n")).size(), 5);
    EXPECT_TRUE(text.startsWith(QStringLiteral("REVISÃO LOCAL DE MELHORIAS DO VELMO\n\nQuando")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("exclua os dados locais.")));
    const QString hash = VelmoFeedbackDisclosureContent::evidenceHash();
    EXPECT_EQ(hash.size(), 64);
    EXPECT_EQ(hash, hash.toLower());
    // Version and text are joined without a separator, encoded as UTF-8 and hashed; 32 bytes give
    // the 64 hexadecimal digits expected above.
    EXPECT_EQ(hash, QString::fromLatin1(QCryptographicHash::hash(("2026-09-30.1" + text).toUtf8(),
                                                                 QCryptographicHash::Sha256)
                                            .toHex()));
}

TEST(VelmoFeedbackConsentTest, AcceptingStoresAReceiptThatReadsBackAndIsCurrent)
{
    auto defaults = Platform::UserDefaults::makeInMemory();
    EXPECT_FALSE(Store::currentReceipt(*defaults));
    // An absent receipt may be passed straight on: it counts as not current.
    EXPECT_FALSE(Store::isCurrent(Store::currentReceipt(*defaults)));

    auto first = Store::accept(*defaults, acceptedAt);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.value().disclosureVersion, QStringLiteral("2026-09-30.1"));
    EXPECT_EQ(first.value().channel, QStringLiteral("local-on-device"));
    EXPECT_EQ(first.value().evidenceHash, VelmoFeedbackDisclosureContent::evidenceHash());
    EXPECT_EQ(Store::currentReceipt(*defaults), first.value());
    EXPECT_TRUE(Store::isCurrent(Store::currentReceipt(*defaults)));

    // The stored form: raw bytes of a JSON object in field order, the id in upper case and the
    // time as seconds since 2001.
    const QByteArray stored = *defaults->dataValue(Store::receiptKey);
    EXPECT_TRUE(stored.startsWith(
        "{\"id\":\"" + first.value().id.toString(QUuid::WithoutBraces).toUpper().toUtf8() +
        "\",\"disclosureVersion\""));
    const QJsonObject object = QJsonDocument::fromJson(stored).object();
    // From 2001-01-01 to 2026-10-02 are 9405 days, or 812592000 seconds; 14:30:15.25 adds
    // 52215.25.
    EXPECT_DOUBLE_EQ(object.value("acceptedAt").toDouble(), 812644215.25);

    // The same instant is accepted again, so the differing id shows that a fresh receipt replaced
    // the first.
    auto second = Store::accept(*defaults, acceptedAt);
    ASSERT_TRUE(second);
    EXPECT_NE(second.value().id, first.value().id);
    EXPECT_EQ(Store::currentReceipt(*defaults), second.value());
}

TEST(VelmoFeedbackConsentTest, AReceiptForAnotherTextOrVersionIsStaleAndBadValuesReadAsNone)
{
    auto defaults = Platform::UserDefaults::makeInMemory();
    const VelmoFeedbackConsentReceipt good = Store::accept(*defaults, acceptedAt).value();
    // Same recipe as the real evidence hash, so the altered texts below give well-formed hashes
    // that fail by content, not by shape.
    auto hashOf = [](const QString& text) {
        return QString::fromLatin1(
            QCryptographicHash::hash(("2026-09-30.1" + text).toUtf8(), QCryptographicHash::Sha256)
                .toHex());
    };
    struct Case {
        const char* name;
        QString version;
        QString hash;
    };
    const QString text = VelmoFeedbackDisclosureContent::text();
    // The capitals row shows that hashes compare case-sensitively. The last row keeps the valid
    // hash, so the version has to be checked by itself.
    const Case cases[] = {
        {"a changed character", good.disclosureVersion, hashOf(QString(text).replace(0, 1, "r"))},
        {"an extra space", good.disclosureVersion, hashOf(text + " ")},
        {"a line feed less", good.disclosureVersion, hashOf(QString(text).replace("\n\n", "\n"))},
        {"the right hash in capitals", good.disclosureVersion, good.evidenceHash.toUpper()},
        {"an earlier version", QStringLiteral("2026-01-01.1"), good.evidenceHash},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VelmoFeedbackConsentReceipt stale = good;
        stale.disclosureVersion = c.version;
        stale.evidenceHash = c.hash;
        // Written past accept(), which would stamp the current version and hash.
        defaults->setData(Store::receiptKey, stale.encoded());
        EXPECT_EQ(Store::currentReceipt(*defaults), stale);
        EXPECT_FALSE(Store::isCurrent(Store::currentReceipt(*defaults)));
    }

    // The right bytes stored as a string do not count as data, and further down one missing field
    // voids the whole receipt.
    defaults->setString(Store::receiptKey, QString::fromUtf8(good.encoded()));
    EXPECT_FALSE(Store::currentReceipt(*defaults));
    QJsonObject missing = QJsonDocument::fromJson(good.encoded()).object();
    missing.remove("locale");
    defaults->setData(Store::receiptKey, QJsonDocument(missing).toJson());
    EXPECT_FALSE(Store::currentReceipt(*defaults));
    defaults->setData(Store::receiptKey, "{not json");
    EXPECT_FALSE(Store::currentReceipt(*defaults));
}

TEST(VelmoFeedbackConsentTest, AnAcceptanceTheDefaultsCannotWriteFailsAndKeepsTheEarlierReceipt)
{
    TestSupport::TempFolder folder;
    const QString path = folder.file("consent.json");
    auto defaults = Platform::UserDefaults::makeAtPath(path);
    // This first acceptance must reach the disk, since the next step needs a file to remove.
    const VelmoFeedbackConsentReceipt earlier = Store::accept(*defaults, acceptedAt).value();
    // A folder where the file should be: every later write fails.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir(folder.path()).mkdir("consent.json"));

    auto refused = Store::accept(*defaults, acceptedAt.addDays(1));
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().startsWith(
        QStringLiteral("Não foi possível registrar o aceite neste computador: ")));
    // The refused acceptance was dated one day later, so equality shows that the failed write did
    // not replace the value that reads return.
    EXPECT_EQ(Store::currentReceipt(*defaults), earlier);
}

} // namespace
