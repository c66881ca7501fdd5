// The importers over real books of the datasets the corpus is built from, under the reviewed
// registry: each dataset's manifest declares the digest of its folder's SHA256SUMS list, which
// the guard must admit, and John 3:16 reads back in Portuguese and in Greek.
#include "BibleKit/Domain/BibleCanon.h"
#include "BibleKit/Importing/HebrewLemmaForms.h"
#include "BibleKit/Importing/OSHBImporter.h"
#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Importing/STEPBibleTBESGImporter.h"
#include "BibleKit/Importing/UGNTImporter.h"
#include "BibleKit/Importing/USFMTranslationImporter.h"

#include "BibleWriterFixture.h"

namespace BibleKit {
namespace {

QString bibleData(const QString& relative)
{
    return QDir(QStringLiteral(ORV_BIBLE_DATA_DIR)).absoluteFilePath(relative);
}

const QString hebrewLexicon = QStringLiteral(
    "stepbible-tbesh/TBESH - Translators Brief lexicon of Extended Strongs for Hebrew - "
    "STEPBible.org CC BY.txt");

// The reviewed record's manifest, pinned by the folder's SHA256SUMS (or by the one file a
// dataset is kept as).
BibleDatasetManifest reviewedManifest(const QString& datasetID, const QString& version,
                                      const QString& folder,
                                      const QString& pin = QStringLiteral("SHA256SUMS"))
{
    const LicenseRecord record =
        LicenseRegistry::reviewedFoundation().record(datasetID, version).value();
    return BibleDatasetManifest(record.datasetID, record.sourceID, record.displayName,
                                record.sourceVersion, QUrl(QStringLiteral("https://example.org/")),
                                record.licenseID, record.licenseURL, utcSeconds(1786000000),
                                SHA256Checksum::digest(bibleData(folder + u'/' + pin)).value(),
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

// The reader names the books as the Bíblia Livre heads them (its `\h` lines), accents and all.
TEST(BibleRealDatasetTest, TheCanonNamesEveryBookAsTheBibliaLivreHeadsIt)
{
    const QDir books(bibleData(QStringLiteral("biblia-livre-usfm/derived-2025.1.0/usfm")));
    if (!books.exists())
        GTEST_SKIP() << "no Bible datasets beside this checkout";
    qsizetype compared = 0;
    for (const QString& name : books.entryList({QStringLiteral("*.usfm")}, QDir::Files)) {
        QFile file(books.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString id;
        QString heading;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (line.startsWith(u"\\id "))
                id = line.mid(4, 3);
            else if (line.startsWith(u"\\h ") && heading.isEmpty())
                heading = line.mid(3).trimmed();
        }
        SCOPED_TRACE(name.toStdString());
        const std::optional<BibleBook> book = BibleCanon::book(id);
        ASSERT_TRUE(book.has_value()) << id.toStdString();
        EXPECT_EQ(book->name, heading);
        ++compared;
    }
    EXPECT_EQ(compared, 66);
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

TEST_F(BibleWriterTest, GenesisInHebrewAndTheGreekLexiconFromTheRealFiles)
{
    if (!QDir(bibleData(QString())).exists())
        GTEST_SKIP() << "no Bible datasets beside this checkout";
    const QString hebrew =
        copiesOf(folder, QStringLiteral("wlc"),
                 {QStringLiteral("oshb-wlc/wlc/Gen.xml"), QStringLiteral("oshb-wlc/wlc/Mal.xml"),
                  QStringLiteral("oshb-wlc/wlc/VerseMap.xml")});
    const QString greek = copiesOf(folder, QStringLiteral("ugnt"),
                                   {QStringLiteral("unfoldingword-ugnt/67-REV.usfm")});
    auto writer = openWriter(LicenseRegistry::reviewedFoundation());
    ASSERT_TRUE(writer);
    const QList<BibleDatasetManifest> manifests = {
        reviewedManifest(QStringLiteral("oshb.wlc.text"), QStringLiteral("2.2"),
                         QStringLiteral("oshb-wlc")),
        reviewedManifest(QStringLiteral("oshb.lemma-morphology"), QStringLiteral("2.2"),
                         QStringLiteral("oshb-wlc")),
        reviewedManifest(QStringLiteral("unfoldingword.ugnt"), QStringLiteral("0.27"),
                         QStringLiteral("unfoldingword-ugnt")),
        reviewedManifest(QStringLiteral("stepbible.tbesg"),
                         QStringLiteral("5de0a47f35f0fc13dfe1430d104e5db8a4285f9c"),
                         QStringLiteral("stepbible-tbesg"),
                         QStringLiteral("TBESG-excerpt-G0001-G0014.txt"))};
    std::optional<BibleLexiconImportResult> lexicon;
    BibleResult<BibleImportReport> report = writer->build(
        QStringLiteral("test"), manifests, utcSeconds(1790000000), [&](BibleCorpusWriter& w) {
            const HebrewLemmaForms forms = HebrewLemmaForms::read(bibleData(hebrewLexicon)).value();
            if (BibleResult<void> read = OSHBImporter().importDirectory(
                    hebrew, manifests.at(0).id(), manifests.at(1).id(), forms, w);
                !read)
                return read;
            if (BibleResult<void> read =
                    UGNTImporter().importDirectory(greek, manifests.at(2).id(), w);
                !read)
                return read;
            BibleResult<BibleLexiconImportResult> attached = STEPBibleTBESGImporter().importFile(
                bibleData(QStringLiteral("stepbible-tbesg/TBESG-excerpt-G0001-G0014.txt")),
                manifests.at(3).id(), w);
            if (!attached)
                return BibleResult<void>(attached.error());
            lexicon = attached.value();
            return BibleResult<void>();
        });
    ASSERT_TRUE(report) << describe(report.error());
    // Genesis has 1,533 verses and Malachi 55 in the WLC; Revelation 405.
    EXPECT_EQ(report.value().originalVerses, 1533 + 55 + 405);
    // The excerpt's 16 rows; of Revelation's lemmas ἄλφα, Ἀβαδδών and ἄβυσσος are among them.
    EXPECT_EQ(lexicon->parsedRecords, 16);
    EXPECT_EQ(lexicon->insertedEntries, 3);
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT l.normalized_form, e.headword FROM "
                                  "lexicon_entries e JOIN lemmas l USING (lemma_id) "
                                  "ORDER BY l.strong_number"),
                   2),
              (QStringList{QStringLiteral("ἄλφα|α, Ἀλφα"), QStringLiteral("Ἀβαδδών|Ἀβαδδών"),
                           QStringLiteral("ἄβυσσος|ἄβυσσος")}));
    // Genesis 1:1 word by word, with its lemmas in the lexicon's Hebrew, their codes in the
    // source and their Strong numbers.
    EXPECT_EQ(rows(*writer, QStringLiteral("SELECT group_concat(w, ' ') FROM (SELECT "
                                           "l.normalized_form || '=' || c.source_code || '=' || "
                                           "l.strong_number AS w FROM original_tokens t JOIN "
                                           "lemmas l USING (lemma_id) JOIN lemma_source_codes c "
                                           "USING (lemma_id) WHERE t.original_verse_id = "
                                           "'oshb.2.2.GEN.1.1' ORDER BY t.position)")),
              QStringList{QStringLiteral("ב + רֵאשִׁית=b/7225=H7225 בָּרָא=1254 a=H1254 "
                                         "אֱלֹהִים=430=H0430 אֵת=853=H0853 ה + "
                                         "שָׁמַיִם=d/8064=H8064 וְ + אֵת=c/853=H0853 ה + "
                                         "אֶ֫רֶץ=d/776=H0776")});
    // Genesis 32:1 of the WLC is 31:55 of the target versification; Malachi 3:19 is 4:1.
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT original_verse_id, reference_id, mapping_kind FROM "
                                  "original_verses WHERE original_verse_id IN "
                                  "('oshb.2.2.GEN.32.1', 'oshb.2.2.MAL.3.19', 'oshb.2.2.GEN.1.1') "
                                  "ORDER BY source_sequence"),
                   3),
              (QStringList{QStringLiteral("oshb.2.2.GEN.1.1|GEN.1.1|direct"),
                           QStringLiteral("oshb.2.2.GEN.32.1|GEN.31.55|verse-map-full"),
                           QStringLiteral("oshb.2.2.MAL.3.19|MAL.4.1|verse-map-full")}));
    EXPECT_TRUE(writer->validate());
}

// Every shape of OSHB's lemma codes, read in the Hebrew of the lexicon's headwords.
TEST(HebrewLemmaFormsTest, LemmaCodesReadAsTheLexiconWritesThem)
{
    if (!QFile::exists(bibleData(hebrewLexicon)))
        GTEST_SKIP() << "no Bible datasets beside this checkout";
    BibleResult<HebrewLemmaForms> forms = HebrewLemmaForms::read(bibleData(hebrewLexicon));
    ASSERT_TRUE(forms) << describe(forms.error());
    const struct {
        const char* code;
        const char* form;
    } cases[] = {
        {"7225", "רֵאשִׁית"},
        {"b/7225", "ב + רֵאשִׁית"},
        // The homonym letter picks the lexicon's entry: to create, not to fatten.
        {"1254 a", "בָּרָא"},
        {"c/d/776", "וְ + ה + אֶ֫רֶץ"},
        // A preposition that carries only a suffix.
        {"l", "ל"},
        {"c/l", "וְ + ל"},
        {"s/834", "שׁ + אֲשֶׁר"},
        // A word of a name of several reads as the whole name.
        {"8423+", "תּוּבַל־קַ֫יִן"},
        // A number the lexicon parts into homonyms, the code naming none: the first.
        {"834", "אֲשֶׁר"},
        // Codes the lexicon cannot read stay as the source gives them.
        {"9999 z", "9999 z"},
        {"x/7225", "x/7225"},
        {"", ""},
    };
    // The lexicon orders a letter's marks its own way; compared composed.
    for (const auto& c : cases)
        EXPECT_EQ(
            forms.value().form(QString::fromUtf8(c.code)).normalized(QString::NormalizationForm_C),
            QString::fromUtf8(c.form).normalized(QString::NormalizationForm_C))
            << c.code;
}

} // namespace
} // namespace BibleKit
