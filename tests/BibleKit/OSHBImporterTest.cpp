#include "BibleKit/Importing/OSHBImporter.h"
#include "BibleKit/Importing/HebrewLemmaForms.h"
#include "BibleKit/Importing/USFMUtilities.h"

#include "BibleWriterFixture.h"

namespace BibleKit {
namespace {

// Verses and word texts come from one dataset version, word annotations and notes from another.
class OSHBImporterTest : public BibleWriterTest {
protected:
    LicenseRecord annotations = installableRecord(QStringLiteral("test.notes"), version);
    LicenseRegistry bothRegistry{{record, annotations}};
    // The headwords of Genesis 1:1 but the land's, whose lemma keeps its code.
    HebrewLemmaForms forms{{{QStringLiteral("H9003"), QStringLiteral("/ב")},
                            {QStringLiteral("H9002"), QStringLiteral("/וְ")},
                            {QStringLiteral("H9009"), QStringLiteral("/ה")},
                            {QStringLiteral("H7225"), QStringLiteral("רֵאשִׁית")},
                            {QStringLiteral("H1254A"), QStringLiteral("בָּרָא")},
                            {QStringLiteral("H0430"), QStringLiteral("אֱלֹהִים")},
                            {QStringLiteral("H0853"), QStringLiteral("אֵת")},
                            {QStringLiteral("H8064"), QStringLiteral("שָׁמַיִם")}}};

    BibleResult<BibleImportReport> importFolder(const QString& directory)
    {
        QFile::remove(path());
        writer = openWriter(bothRegistry);
        if (!writer)
            return BibleStoreError{QStringLiteral("test"), QStringLiteral("no writer")};
        return writer->build(QStringLiteral("v1"), {manifestOf(record), manifestOf(annotations)},
                             utcSeconds(1790000000), [&](BibleCorpusWriter& w) {
                                 return OSHBImporter().importDirectory(
                                     directory, datasetVersionID(), QStringLiteral("test.notes@1"),
                                     forms, w);
                             });
    }

    // A folder holding one book file and, when given, a verse map.
    QString bookFolder(const QString& fileName, const QByteArray& verses,
                       const QByteArray& verseMap = {})
    {
        const QString directory = QDir(folder.path()).filePath(QStringLiteral("books"));
        QDir(directory).removeRecursively();
        QDir().mkpath(directory);
        writeTestFile(QDir(directory).filePath(fileName),
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osis xmlns=\"http://www."
                      "bibletechnologies.net/2003/OSIS/namespace\"><osisText><div>\n" +
                          verses + "\n</div></osisText></osis>\n");
        if (!verseMap.isEmpty())
            writeTestFile(QDir(directory).filePath(QStringLiteral("VerseMap.xml")),
                          "<verseMap xmlns=\"http://www.APTBibleTools.com/namespace\"><book>\n" +
                              verseMap + "\n</book></verseMap>\n");
        return directory;
    }

    QStringList select(const char* sql, int columns)
    {
        return rows(*writer, QString::fromUtf8(sql), columns);
    }

    std::unique_ptr<BibleCorpusWriter> writer;
};

TEST_F(OSHBImporterTest, ReadsVersesWordsAndNotesInFileNameOrder)
{
    BibleResult<BibleImportReport> report =
        importFolder(QDir(QStringLiteral(ORV_BIBLE_FIXTURES_DIR "/oshb")).absolutePath());
    ASSERT_TRUE(report) << describe(report.error());
    EXPECT_EQ(report.value().originalVerses, 5);
    EXPECT_EQ(report.value().originalTokens, 3 + 7 + 7 + 2 + 3);
    // The Ketiv/Qere notes and the exegetical one; the note naming the KJV verse is not one.
    EXPECT_EQ(report.value().witnesses, 3);
    // "2Kgs.xml" sorts before "Gen.xml"; Genesis 32:1 is Genesis 31:55 in the target
    // versification, while its id and source sequence follow the WLC verse.
    EXPECT_EQ(select("SELECT original_verse_id, reference_id, source_reference, source_sequence, "
                     "dataset_version_id, language_code, versification, mapping_kind FROM "
                     "original_verses ORDER BY rowid",
                     8),
              (QStringList{
                  QStringLiteral("oshb.2.2.2KI.5.18|2KI.5.18|2KI.5.18|12005018|test.text@1|hbo|"
                                 "WLC|direct"),
                  QStringLiteral("oshb.2.2.GEN.1.1|GEN.1.1|GEN.1.1|1001001|test.text@1|hbo|WLC|"
                                 "direct"),
                  QStringLiteral("oshb.2.2.GEN.30.11|GEN.30.11|GEN.30.11|1030011|test.text@1|hbo|"
                                 "WLC|direct"),
                  QStringLiteral("oshb.2.2.GEN.32.1|GEN.31.55|GEN.32.1|1032001|test.text@1|hbo|"
                                 "WLC|verse-map-full"),
                  QStringLiteral("oshb.2.2.GEN.38.24|GEN.38.24|GEN.38.24|1038024|test.text@1|hbo|"
                                 "WLC|direct")}));
    // Genesis 1:1 word by word: the prefix marks stay in the surface only, every number of the
    // lemma is a Strong number, and the lemma reads in the lexicon's Hebrew, prefixes as it
    // writes them, with the source's code beside it; a code with no headword stays as it is.
    const QString lemma = QStringLiteral("oshb.lemma.") + USFMUtilities::stableComponent("b/7225");
    const auto composed = [](QStringList rows) {
        for (QString& row : rows)
            row = row.normalized(QString::NormalizationForm_C);
        return rows;
    };
    EXPECT_EQ(
        composed(
            select("SELECT t.token_id, t.position, t.surface, t.normalized, t.dataset_version_id, "
                   "l.normalized_form, c.source_code, l.strong_number, l.dataset_version_id, "
                   "m.system, m.code FROM original_tokens t JOIN lemmas l USING (lemma_id) JOIN "
                   "lemma_source_codes c USING (lemma_id) JOIN morphology m USING (morphology_id) "
                   "WHERE t.original_verse_id = 'oshb.2.2.GEN.1.1' ORDER BY t.position",
                   11)),
        composed(QStringList{
            QStringLiteral("oshb.01xeN|1|בְּ/רֵאשִׁ֖ית|בְּרֵאשִׁ֖ית|test.text@1|ב + רֵאשִׁית|b/7225|"
                           "H7225|test.notes@1|OSHM|HR/Ncfsa"),
            QStringLiteral("oshb.01Nvk|2|בָּרָ֣א|בָּרָ֣א|test.text@1|בָּרָא|1254 a|H1254|"
                           "test.notes@1|OSHM|HVqp3ms"),
            QStringLiteral("oshb.01TyA|3|אֱלֹהִ֑ים|אֱלֹהִ֑ים|test.text@1|אֱלֹהִים|430|H0430|"
                           "test.notes@1|OSHM|HNcmpa"),
            QStringLiteral("oshb.01vuQ|4|אֵ֥ת|אֵ֥ת|test.text@1|אֵת|853|H0853|test.notes@1|OSHM|HTo"),
            QStringLiteral("oshb.01TSc|5|הַ/שָּׁמַ֖יִם|הַשָּׁמַ֖יִם|test.text@1|ה + שָׁמַיִם|d/8064|"
                           "H8064|test.notes@1|OSHM|HTd/Ncmpa"),
            QStringLiteral("oshb.01k5P|6|וְ/אֵ֥ת|וְאֵ֥ת|test.text@1|וְ + אֵת|c/853|H0853|"
                           "test.notes@1|OSHM|HC/To"),
            QStringLiteral("oshb.01nPh|7|הָ/אָֽרֶץ|הָאָֽרֶץ|test.text@1|d/776|d/776|H0776|"
                           "test.notes@1|OSHM|HTd/Ncbsa")}));
    // The lexicon orders a letter's marks its own way, so the rows are compared composed.
    EXPECT_EQ(select("SELECT lemma_id FROM original_tokens WHERE token_id = 'oshb.01xeN'", 1),
              QStringList{lemma});
    // The Qere words are the note's reading, not words of the verse; two words joined by a
    // maqqef are two words.
    EXPECT_EQ(select("SELECT group_concat(surface, ' ') FROM (SELECT surface FROM "
                     "original_tokens WHERE original_verse_id = 'oshb.2.2.GEN.30.11' ORDER BY "
                     "position)",
                     1),
              QStringList{QStringLiteral("וַ/תֹּ֥אמֶר לֵאָ֖ה ב/גד וַ/תִּקְרָ֥א אֶת שְׁמ֖/וֹ גָּֽד")});
    EXPECT_EQ(
        select("SELECT witness_id, reference_id, token_id, dataset_version_id, "
               "witness_type, label, reading, note FROM textual_witnesses ORDER BY rowid",
               8),
        (QStringList{// A Ketiv whose Qere reads nothing keeps its catch word.
                     QStringLiteral("oshb.note.2KI.5.18.1|2KI.5.18|oshb.12yBx|test.notes@1|"
                                    "textual-variant|x-qere|NULL|נא"),
                     QStringLiteral("oshb.note.GEN.30.11.1|GEN.30.11|oshb.01VG3|test.notes@1|"
                                    "textual-variant|x-qere|בָּ֣א גָ֑ד|ב/גד"),
                     // The reading of an exegetical note is plain text, so it stays in the note.
                     QStringLiteral("oshb.note.GEN.38.24.1|GEN.38.24|oshb.01EfG|test.notes@1|"
                                    "editorial-note|OSHB|NULL|WLC has this word divided as "
                                    "כְּ/מִשְׁלֹ֣שׁ.")}));
}

// What the book files and the verse map publish beyond the plain case, on their real lines.
TEST_F(OSHBImporterTest, PublishedQuirksKeepTheirData)
{
    const struct {
        const char* name;
        const char* file;
        QByteArray verses;
        QByteArray verseMap;
        QString verse;
        QString token;
    } cases[] = {
        {"a lemma without a number (a preposition with a suffix)",
         "Gen.xml",
         "<verse osisID=\"Gen.1.28\">\n"
         "          <w lemma=\"l\" n=\"1.0.1.0\" morph=\"HR/Sp3mp\" id=\"01ypu\">לָ/הֶ֜ם</w>\n"
         "</verse>",
         {},
         QStringLiteral("GEN.1.28|direct"),
         QStringLiteral("oshb.01ypu|oshb.lemma.") + USFMUtilities::stableComponent("l") +
             QStringLiteral("|l|NULL")},
        // The map names the halves of Psalm 13:6, which the book file keeps as one verse.
        {"a verse the map splits in halves", "Ps.xml",
         "<verse osisID=\"Ps.13.6\">\n"
         "          <note>KJV:Ps.13.5</note>\n"
         "          <w lemma=\"c/589\" n=\"2.1.0\" morph=\"HC/Pp1cs\" id=\"19FQu\">וַ/אֲנִ֤י</w>\n"
         "</verse>",
         "<verse wlc=\"Ps.13.6!a\" kjv=\"Ps.13.5\" type=\"partial\"/>\n"
         "<verse wlc=\"Ps.13.6!b\" kjv=\"Ps.13.6\" type=\"partial\"/>",
         QStringLiteral("PSA.13.6|verse-map-partial-unmapped"),
         QStringLiteral("oshb.19FQu|oshb.lemma.") + USFMUtilities::stableComponent("c/589") +
             QStringLiteral("|c/589|H0589")},
        {"a partial entry whose target is half a verse", "1Kgs.xml",
         "<verse osisID=\"1Kgs.22.44\">\n"
         "          <note>KJV:1Kgs.22.43!b</note>\n"
         "          <w lemma=\"389\" morph=\"HTa\" id=\"11Fa2\">אַ֥ךְ</w>\n"
         "</verse>",
         "<verse wlc=\"1Kgs.22.44\" kjv=\"1Kgs.22.43!b\" type=\"partial\"/>\n"
         "<verse wlc=\"1Kgs.22.45\" kjv=\"1Kgs.22.44\" type=\"full\"/>",
         QStringLiteral("1KI.22.44|verse-map-partial-unmapped"),
         QStringLiteral("oshb.11Fa2|oshb.lemma.") + USFMUtilities::stableComponent("389") +
             QStringLiteral("|389|H0389")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BibleResult<BibleImportReport> report =
            importFolder(bookFolder(QString::fromLatin1(c.file), c.verses, c.verseMap));
        ASSERT_TRUE(report) << describe(report.error());
        EXPECT_EQ(select("SELECT reference_id, mapping_kind FROM original_verses", 2),
                  QStringList{c.verse});
        EXPECT_EQ(select("SELECT t.token_id, t.lemma_id, l.normalized_form, l.strong_number FROM "
                         "original_tokens t JOIN lemmas l USING (lemma_id)",
                         4),
                  QStringList{c.token});
        EXPECT_EQ(report.value().witnesses, 0);
    }
}

// The WLC numbers a psalm's title as its first verse or two, which the verse map folds into the
// psalm's verse 1; the title stays with that verse, marked as its title. On the books' and the
// map's real lines.
TEST_F(OSHBImporterTest, APsalmsTitleStandsApartFromItsFirstVerse)
{
    const struct {
        const char* name;
        QByteArray verses;
        QByteArray verseMap;
        QStringList originalVerses;
    } cases[] = {
        {"a title of one verse",
         "<verse osisID=\"Ps.3.1\">\n"
         "          <w lemma=\"4210\" morph=\"HNcmsa\" id=\"19AxB\">מִזְמ֥וֹר</w>\n"
         "</verse>\n"
         "<verse osisID=\"Ps.3.2\">\n"
         "          <note>KJV:Ps.3.1</note>\n"
         "          <w lemma=\"3068\" n=\"1.0\" morph=\"HNp\" id=\"1992v\">יְ֭הוָה</w>\n"
         "</verse>\n"
         "<verse osisID=\"Ps.3.3\">\n"
         "          <note>KJV:Ps.3.2</note>\n"
         "          <w lemma=\"7227 a\" n=\"1.0\" morph=\"HAampa\" id=\"19SHw\">רַבִּים֮</w>\n"
         "</verse>",
         "<verse wlc=\"Ps.3.2\" kjv=\"Ps.3.1\" type=\"full\"/>\n"
         "<verse wlc=\"Ps.3.3\" kjv=\"Ps.3.2\" type=\"full\"/>",
         {QStringLiteral("PSA.3.1|PSA.3.1|psalm-title|19AxB"),
          QStringLiteral("PSA.3.1|PSA.3.2|verse-map-full|1992v"),
          QStringLiteral("PSA.3.2|PSA.3.3|verse-map-full|19SHw")}},
        // The map sends both verses of this title onto verse 1, with the psalm's first words.
        {"a title of two verses",
         "<verse osisID=\"Ps.51.1\">\n"
         "          <w lemma=\"l/5329\" n=\"0.0\" morph=\"HRd/Vprmsa\" "
         "id=\"19PX2\">לַ/מְנַצֵּ֗חַ</w>\n"
         "</verse>\n"
         "<verse osisID=\"Ps.51.2\">\n"
         "          <w lemma=\"b/935\" morph=\"HR/Vqc\" id=\"19mdG\">בְּֽ/בוֹא</w>\n"
         "</verse>\n"
         "<verse osisID=\"Ps.51.3\">\n"
         "          <note>KJV:Ps.51.1</note>\n"
         "          <w lemma=\"2603 a\" morph=\"HVqv2ms/Sp1cs\" id=\"19cj2\">חָנֵּ֣/נִי</w>\n"
         "</verse>",
         "<verse wlc=\"Ps.51.2\" kjv=\"Ps.51.1\" type=\"full\"/>\n"
         "<verse wlc=\"Ps.51.3\" kjv=\"Ps.51.1\" type=\"full\"/>",
         {QStringLiteral("PSA.51.1|PSA.51.1|psalm-title|19PX2"),
          QStringLiteral("PSA.51.1|PSA.51.2|psalm-title|19mdG"),
          QStringLiteral("PSA.51.1|PSA.51.3|verse-map-full|19cj2")}},
        // Without a map there is nothing to read a title off: the WLC's numbers stand.
        {"no verse map",
         "<verse osisID=\"Ps.3.1\">\n"
         "          <w lemma=\"4210\" morph=\"HNcmsa\" id=\"19AxB\">מִזְמ֥וֹר</w>\n"
         "</verse>",
         {},
         {QStringLiteral("PSA.3.1|PSA.3.1|direct|19AxB")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BibleResult<BibleImportReport> report =
            importFolder(bookFolder(QStringLiteral("Ps.xml"), c.verses, c.verseMap));
        ASSERT_TRUE(report) << describe(report.error());
        EXPECT_EQ(select("SELECT v.reference_id, v.source_reference, v.mapping_kind, "
                         "substr(t.token_id, 6) FROM original_verses v JOIN original_tokens t "
                         "USING (original_verse_id) ORDER BY v.source_sequence",
                         4),
                  c.originalVerses);
    }
}

TEST_F(OSHBImporterTest, IdentifiersFollowTheTargetVerseAndNotesCountPerVerse)
{
    const QString directory = bookFolder(
        QStringLiteral("Gen.xml"),
        "<verse osisID=\"Gen.32.1\"><note n=\"Q\">antes</note>"
        "<w lemma=\"1/2\">א</w><w>ב</w>"
        "<note>um <note>dentro</note> fim</note><note type=\"variant\"><rdg><w>ג</w></rdg></note>"
        "</verse>"
        "<verse osisID=\"Gen.32.2\"><w morph=\"HC\">ד</w><note>dois</note><w>  </w></verse>"
        "<w>fora</w><note>fora</note><verse osisID=\"Gen\"><w>sem versículo</w></verse>",
        "<verse wlc=\"Gen.32.1\" kjv=\"Gen.31.55\" type=\"full\"/>");
    BibleResult<BibleImportReport> report = importFolder(directory);
    ASSERT_TRUE(report) << describe(report.error());
    // Words without an id are named after the verse they are stored under.
    EXPECT_EQ(select("SELECT token_id, position, lemma_id IS NULL, morphology_id IS NULL FROM "
                     "original_tokens ORDER BY rowid",
                     4),
              (QStringList{QStringLiteral("oshb.GEN.31.55.1|1|0|1"),
                           QStringLiteral("oshb.GEN.31.55.2|2|1|1"),
                           QStringLiteral("oshb.GEN.32.2.1|1|1|0")}));
    EXPECT_EQ(select("SELECT strong_number FROM lemmas", 1),
              QStringList{QStringLiteral("H0001/H0002")});
    EXPECT_EQ(
        select("SELECT witness_id, token_id, witness_type, label, reading, note FROM "
               "textual_witnesses ORDER BY rowid",
               6),
        (QStringList{
            QStringLiteral("oshb.note.GEN.31.55.1|NULL|editorial-note|Q|NULL|antes"),
            QStringLiteral("oshb.note.GEN.31.55.2|oshb.GEN.31.55.2|editorial-note|OSHB|NULL|um "
                           "dentro fim"),
            QStringLiteral("oshb.note.GEN.31.55.3|oshb.GEN.31.55.2|textual-variant|"
                           "Ketiv/Qere|ג|NULL"),
            QStringLiteral("oshb.note.GEN.32.2.1|oshb.GEN.32.2.1|editorial-note|OSHB|NULL|dois")}));
}

// A book may declare entities in its document type; one that names a file is never read, so
// the file's text reaches no row.
TEST_F(OSHBImporterTest, NeverReadsAnExternalEntity)
{
    const QString secret = folder.filePath(QStringLiteral("secret.txt"));
    writeTestFile(secret, "SEGREDO");
    const QString directory = QDir(folder.path()).filePath(QStringLiteral("books"));
    QDir().mkpath(directory);
    writeTestFile(QDir(directory).filePath(QStringLiteral("Gen.xml")),
                  "<?xml version=\"1.0\"?>\n<!DOCTYPE osis [<!ENTITY secret SYSTEM \"" +
                      QUrl::fromLocalFile(secret).toEncoded() +
                      "\">]>\n<osis><verse osisID=\"Gen.1.1\"><w lemma=\"1\">&secret;</w>"
                      "<w lemma=\"2\">ב</w><note>&secret;</note></verse></osis>\n");
    BibleResult<BibleImportReport> report = importFolder(directory);
    ASSERT_TRUE(report) << describe(report.error());
    // The word made only of the entity is empty, and so is the note.
    EXPECT_EQ(select("SELECT surface FROM original_tokens", 1), QStringList{QStringLiteral("ב")});
    EXPECT_EQ(report.value().witnesses, 0);
}

TEST_F(OSHBImporterTest, AFailureEndsTheImportWithItsPlace)
{
    const struct {
        const char* name;
        const char* file;
        QByteArray verses;
        QByteArray verseMap;
        QString operation;
        QString message;
    } cases[] = {
        {"a verse of a book outside the canon",
         "Gen.xml",
         "<verse osisID=\"Gen.1.1\"><w>א</w></verse><verse osisID=\"Tob.1.1\"><w>ב</w></verse>",
         {},
         QStringLiteral("OSHB Gen.xml"),
         QStringLiteral("OSHB verse Tob.1.1: reference: Unknown canonical book TOB")},
        {"a book that is not well-formed XML",
         "Gen.xml",
         "<verse osisID=\"Gen.1.1\"><w>א</verse>",
         {},
         QStringLiteral("OSHB parse"),
         QStringLiteral("Gen.xml, linha 3, coluna")},
        {"a verse map that is not well-formed XML", "Gen.xml", "<verse osisID=\"Gen.1.1\"/>",
         "<verse wlc=\"Gen.1.1\">", QStringLiteral("VerseMap parse"),
         QStringLiteral("VerseMap.xml, linha")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BibleResult<BibleImportReport> report =
            importFolder(bookFolder(QString::fromLatin1(c.file), c.verses, c.verseMap));
        ASSERT_FALSE(report);
        ASSERT_TRUE(report.error().storeError()) << describe(report.error());
        EXPECT_EQ(report.error().storeError()->operation, c.operation);
        EXPECT_TRUE(report.error().storeError()->message.startsWith(c.message))
            << describe(report.error());
        // The build rolled back: not even the verse before the failure is kept.
        EXPECT_EQ(select("SELECT count(*) FROM original_verses", 1),
                  QStringList{QStringLiteral("0")});
    }
}

} // namespace
} // namespace BibleKit
