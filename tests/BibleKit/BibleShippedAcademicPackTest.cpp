// The academic pack the build ships, read back as the program reads it: its validator accepts it
// with its manifest (read whole, which proves it for the suites after), John 3:16 has its notes,
// and the gloss index is accepted with the pack.
#include "BibleKit/Domain/BibleLexicalGlossIndex.h"
#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Storage/BibleAcademicPackInstaller.h"
#include "BibleKit/Storage/BibleAcademicStore.h"

#include "BibleCorpusFixture.h"
#include "ShippedBibleChecks.h"

#include <QDir>

namespace BibleKit {
namespace {

// Each test gets a fresh fixture with the manifest already decoded. The tests read the database in
// place and compare it with that manifest, so the two must come from the same build.
class BibleShippedAcademicPackTest : public ::testing::Test {
protected:
    // The folder is a compile-time definition, so a test binary is bound to the data folder it was
    // built with.
    static QString shipped(const QString& name)
    {
        return QDir(QStringLiteral(ORV_BIBLE_SHIPPED_DIR)).absoluteFilePath(name);
    }
    static QString databasePath() { return shipped(QStringLiteral("velmo-bible-academic.sqlite")); }

    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so a checkout without datasets reports
        // skipped tests and not failures. Once the database exists, a manifest that cannot be
        // decoded is a real failure.
        if (!QFile::exists(databasePath()))
            GTEST_SKIP() << "the Bible data was not built (no datasets beside this checkout)";
        BibleResult<BibleAcademicPackManifest> decoded =
            BibleAcademicPackManifest::decode(shipped(QStringLiteral("academic-manifest.json")));
        ASSERT_TRUE(decoded) << describe(decoded.error());
        manifest = decoded.value();
    }

    BibleAcademicPackManifest manifest;
};

TEST_F(BibleShippedAcademicPackTest, ThePackPassesTheProgramsValidatorWithEveryDatasetsEntries)
{
    // The checksum handed over is the one the manifest names. The validator itself goes in as a
    // callback, with the same path and manifest, so that its result can count for this database in
    // later suites.
    BibleResult<void> accepted =
        TestSupport::checkInFullAndProve(databasePath(), manifest.databaseChecksumSHA256, [&] {
            return BibleAcademicPackInstaller::validateDatabase(
                databasePath(), manifest, LicenseRegistry::reviewedFoundation(), true);
        });
    ASSERT_TRUE(accepted) << describe(accepted.error());
    // The total is the sum of the map below: 11682 + 9 + 5 + 133 + 2 + 97119 + 16921 + 5523 =
    // 131394. When a dataset changes, its own row and this total must change together.
    EXPECT_EQ(manifest.expectedEntryCount, 131394);
    EXPECT_EQ(manifest.expectedReferenceLinkCount, 114208);
    const QMap<QString, qint64> expected = {
        {QStringLiteral("stepbible.tbesh-open-fields@b86d26cdb1f51729e73b5b4eb7f7ccadc5dfba39"),
         11682},
        {QStringLiteral("ubs.greek-dictionary@1.1-6b52941c608be7f15c07aaaf658d007239dc886b"), 9},
        {QStringLiteral("ubs.hebrew-dictionary-pt@0.9.4-a15a96cfaa4ca18a6c0339016645ba1e534db3c8"),
         5},
        {QStringLiteral("macula.greek@453876a98c049b08b54375918d04ead2a3d879e7"), 133},
        {QStringLiteral("macula.hebrew@0f11e13a65641c47a9c02a16c6a2d2617569a02f"), 2},
        {QStringLiteral("unfoldingword.en-tn@v84-c70cb37c38f0282e4dfc91cf514220148a7be555"), 97119},
        {QStringLiteral("aquifer.open-study-notes-pt@v2025-10-24"), 16921},
        // Every Greek word Strong numbered; 101 numbers he left unused.
        {QStringLiteral("strongs.greek-dictionary@1.4-0acd2f251c2d35ff8db2dece4e0593979d3ac223"),
         5523},
    };
    // Compares whole maps, so a dataset that is added, dropped or renamed fails here even if the
    // total should stay the same.
    EXPECT_EQ(manifest.expectedEntriesByDataset, expected);
}

TEST_F(BibleShippedAcademicPackTest, JohnThreeSixteenReadsBackItsStudyAndTranslationNotes)
{
    BibleResult<std::unique_ptr<BibleAcademicStore>> store =
        BibleAcademicStore::open(databasePath(), false);
    ASSERT_TRUE(store) << describe(store.error());
    BibleResult<QList<BibleAcademicEntry>> entries =
        store.value()->entries(BibleReference(QStringLiteral("JHN"), 3, 16), 50);
    ASSERT_TRUE(entries) << describe(entries.error());
    // Each entry becomes one line of kind, language and title, so that one text filter below can
    // test all three together.
    QStringList read;
    for (const BibleAcademicEntry& entry : entries.value())
        read << entry.kind + u' ' + entry.languageCode + u' ' + entry.title;
    // Study notes first, then translation notes, each by id.
    EXPECT_EQ(read.size(), 9);
    // Two study notes and seven translation notes make up the nine, which leaves no room for an
    // entry of another kind.
    EXPECT_EQ(read.filter(QStringLiteral("aquifer-study-note pt João 3.16")).size(), 2)
        << read.join(u'\n').toStdString();
    EXPECT_EQ(read.filter(QStringLiteral("unfoldingword-translation-note en Nota sobre “")).size(),
              7);
    EXPECT_TRUE(read.first().startsWith(QStringLiteral("aquifer-study-note")));
    EXPECT_TRUE(read.contains(QStringLiteral(
        "unfoldingword-translation-note en Nota sobre “οὕτως & ἠγάπησεν ὁ Θεὸς τὸν κόσμον”")));
    // Sorting puts a study note first, so the provenance checked here is that of the Portuguese
    // notes and their share-alike licence.
    const BibleAcademicEntry& note = entries.value().first();
    EXPECT_EQ(note.references.size(), 1);
    EXPECT_EQ(note.provenance.datasetID, QStringLiteral("aquifer.open-study-notes-pt"));
    EXPECT_EQ(note.provenance.licenseID, QStringLiteral("CC-BY-SA-4.0"));
}

TEST_F(BibleShippedAcademicPackTest, TheGlossIndexIsAcceptedWithThePackAndGlossesItsLexiconEntries)
{
    QFile file(shipped(QStringLiteral("lexical-glosses.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are read once and used for both the digest and the parsing, so the two describe
    // the same document. What remains to be tested is whether the index agrees with the pack's
    // manifest and the licence registry.
    const QByteArray document = file.readAll();
    BibleResult<BibleLexicalGlossIndex> index =
        BibleLexicalGlossIndex::make(document, SHA256Checksum::digest(document), manifest,
                                     LicenseRegistry::reviewedFoundation());
    ASSERT_TRUE(index) << describe(index.error());
    BibleResult<std::unique_ptr<BibleAcademicStore>> store =
        BibleAcademicStore::open(databasePath(), false);
    ASSERT_TRUE(store);
    // The entry is looked up in the database by its Greek form together with its number, then
    // handed to the index. The gloss is found only if both files identify the entry in the same
    // way.
    BibleResult<QList<BibleAcademicEntry>> aaron =
        store.value()->lexicalEntries(QStringLiteral("Ἀαρών"), QStringLiteral("G0002"), 10);
    ASSERT_TRUE(aaron) << describe(aaron.error());
    // Fatal, because the lines below take the first entry of the list.
    ASSERT_FALSE(aaron.value().isEmpty());
    EXPECT_EQ(aaron.value().first().kind, QStringLiteral("ubs-lexicon"));
    EXPECT_EQ(index.value().gloss(aaron.value().first()), QStringLiteral("Aaron"));
}

} // namespace
} // namespace BibleKit
