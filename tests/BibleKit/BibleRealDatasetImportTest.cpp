// The importers over real books of the datasets the corpus is built from, under the reviewed
// registry: each dataset's manifest declares the digest of its folder's SHA256SUMS list, which
// the guard must admit, and John 3:16 reads back in Portuguese and in Greek.
#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Importing/UGNTImporter.h"
#include "BibleKit/Importing/USFMTranslationImporter.h"

#include "BibleWriterFixture.h"

namespace BibleKit {
namespace {

QString bibleData(const QString& relative)
{
    return QDir(QStringLiteral(ORV_BIBLE_DATA_DIR)).absoluteFilePath(relative);
}

// The reviewed record's manifest, pinned by the folder's SHA256SUMS.
BibleDatasetManifest reviewedManifest(const QString& datasetID, const QString& version,
                                      const QString& folder)
{
    const LicenseRecord record =
        LicenseRegistry::reviewedFoundation().record(datasetID, version).value();
    return BibleDatasetManifest(
        record.datasetID, record.sourceID, record.displayName, record.sourceVersion,
        QUrl(QStringLiteral("https://example.org/")), record.licenseID, record.licenseURL,
        utcSeconds(1786000000),
        SHA256Checksum::digest(bibleData(folder + QStringLiteral("/SHA256SUMS"))).value(),
        record.attribution, std::nullopt);
}

// A folder holding copies of the named files.
QString copiesOf(const QTemporaryDir& root, const QString& name, const QStringList& files)
{
    const QString folder = QDir(root.path()).filePath(name);
    QDir().mkpath(folder);
    for (const QString& file : files)
        EXPECT_TRUE(
            QFile::copy(bibleData(file), QDir(folder).filePath(QFileInfo(file).fileName())));
    return folder;
}

TEST_F(BibleWriterTest, JohnThreeSixteenFromTheRealPortugueseAndGreekBooks)
{
    if (!QDir(bibleData(QString())).exists())
        GTEST_SKIP() << "no Bible datasets beside this checkout";
    const QString portuguese =
        copiesOf(folder, QStringLiteral("blivre"),
                 {QStringLiteral("biblia-livre-usfm/derived-2025.1.0/usfm/joao.usfm"),
                  QStringLiteral("biblia-livre-usfm/derived-2025.1.0/usfm/gen.usfm")});
    const QString greek = copiesOf(folder, QStringLiteral("ugnt"),
                                   {QStringLiteral("unfoldingword-ugnt/44-JHN.usfm")});
    auto writer = openWriter(LicenseRegistry::reviewedFoundation());
    ASSERT_TRUE(writer);
    const QList<BibleDatasetManifest> manifests = {
        reviewedManifest(QStringLiteral("ebible.porbr2018.text"), QStringLiteral("2025.1.0"),
                         QStringLiteral("biblia-livre-usfm")),
        reviewedManifest(QStringLiteral("unfoldingword.ugnt"), QStringLiteral("0.27"),
                         QStringLiteral("unfoldingword-ugnt"))};
    const CanonicalTranslation livre{QStringLiteral("porbr2018"), QStringLiteral("Bíblia Livre"),
                                     QStringLiteral("BLIVRE"), QStringLiteral("pt"),
                                     manifests.at(0).id()};
    BibleResult<BibleImportReport> report = writer->build(
        QStringLiteral("test"), manifests, utcSeconds(1790000000), [&](BibleCorpusWriter& w) {
            if (BibleResult<void> read =
                    USFMTranslationImporter().importDirectory(portuguese, livre, w);
                !read)
                return read;
            return UGNTImporter().importDirectory(greek, manifests.at(1).id(), w);
        });
    ASSERT_TRUE(report) << describe(report.error());
    // John has 879 verses, Genesis 1,533; the Greek John's words all carry a lemma.
    EXPECT_EQ(report.value().translatedVerses, 879 + 1533);
    EXPECT_EQ(report.value().originalVerses, 879);
    EXPECT_GT(report.value().originalTokens, 15000);
    // Genesis is read first although its file sorts after John's: 1,533 verses, then John 1
    // (51), John 2 (25) and John 3:1-16.
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT sequence, text FROM translation_verses WHERE "
                                  "translation_verse_id = 'porbr2018.JHN.3.16'"),
                   2),
              QStringList{QStringLiteral(
                  "1625|Porque Deus amou o mundo de tal maneira, que deu o seu Filho unigênito, "
                  "para que todo aquele que nele crê não pereça, mas tenha a vida eterna.")});
    EXPECT_EQ(rows(*writer, QStringLiteral("SELECT group_concat(surface, ' ') FROM (SELECT surface "
                                           "FROM original_tokens WHERE original_verse_id = "
                                           "'ugnt.0.27.JHN.3.16' ORDER BY position LIMIT 4)")),
              QStringList{QStringLiteral("οὕτως γὰρ ἠγάπησεν ὁ")});
    EXPECT_TRUE(writer->validate());
}

} // namespace
} // namespace BibleKit
