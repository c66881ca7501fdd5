/*
 * Runs the USFM importer over small folders and checks what it leaves in the store, reading the
 * tables back as text rows. A test opens a writer, imports a folder through importFolder and
 * compares the verse and note rows, whose columns are joined by a bar. Inputs are a fixture
 * folder, files written by folderOf, or a temporary folder for each table case. A second import
 * within one test starts by removing the database file, so its rows never mix with earlier ones.
 * The last tests cover poetry layout, completeness of the canon and book order.
 */
#include "BibleKit/Importing/USFMTranslationImporter.h"

#include "BibleWriterFixture.h"

namespace BibleKit {
namespace {

class USFMTranslationImporterTest : public BibleWriterTest {
protected:
    // Passes no completeness argument, so the importer's default applies, under which a folder
    // holding a few books or verses is accepted. The test of a whole canon calls build itself
    // because it needs the fourth argument.
    BibleResult<BibleImportReport> importFolder(BibleCorpusWriter& writer, const QString& directory)
    {
        return build(writer, [&](BibleCorpusWriter& w) {
            return USFMTranslationImporter().importDirectory(directory, translation(), w);
        });
    }

    // A folder of the given files, each written as UTF-8.
    QString folderOf(const QList<std::pair<QString, QByteArray>>& files)
    {
        // The same subfolder serves each call within a test, so a second call would add its files
        // to those of the first rather than replace them.
        const QString directory = folder.filePath(QStringLiteral("books"));
        QDir().mkpath(directory);
        for (const auto& [name, text] : files)
            writeTestFile(QDir(directory).filePath(name), text);
        return directory;
    }

    // Sorted by sequence, so the expected lists check the order of the verses as well as their
    // text. A verse without text still gives a row, ending in a bare bar as in "t1.GEN.1.2|2|".
    static QStringList verses(BibleCorpusWriter& writer)
    {
        return rows(writer,
                    QStringLiteral("SELECT translation_verse_id, sequence, text FROM "
                                   "translation_verses ORDER BY sequence"),
                    3);
    }
    // Sorted by the witness id as text, which need not be the order of writing. The id carries the
    // verse and a number within it: t1.note.GEN.1.1.1 is the first note of Genesis 1:1.
    static QStringList notes(BibleCorpusWriter& writer)
    {
        return rows(writer,
                    QStringLiteral("SELECT witness_id, witness_type, label, note FROM "
                                   "textual_witnesses ORDER BY witness_id"),
                    4);
    }
};

TEST_F(USFMTranslationImporterTest, ReadsTheFixtureFolderInCanonOrderSkippingWhatItCannotPlace)
{
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    // The fixture path is a macro holding a string literal, set by the build and joined to "/usfm"
    // at compile time.
    BibleResult<BibleImportReport> report =
        importFolder(*writer, QDir(QStringLiteral(ORV_BIBLE_FIXTURES_DIR "/usfm")).absolutePath());
    ASSERT_TRUE(report) << describe(report.error());
    EXPECT_EQ(report.value().translations, 1);
    // Seven verses are counted although six rows remain: Genesis 1:7 is given again, and the later
    // text stands. Its row has sequence 5 and no row has 4, so a replaced verse leaves a gap in
    // the numbering. Code reading sequence may rely on its order, not on consecutive values.
    EXPECT_EQ(report.value().translatedVerses, 7);
    EXPECT_EQ(report.value().witnesses, 3);
    EXPECT_EQ(
        verses(*writer),
        (QStringList{
            QStringLiteral("t1.GEN.1.1|1|No princípio criou Deus os céus e a terra."),
            // No text but a note: kept with it.
            QStringLiteral("t1.GEN.1.2|2|"), QStringLiteral("t1.GEN.1.3|3|Haja luz e houve luz."),
            QStringLiteral("t1.GEN.1.7|5|segunda de novo"), QStringLiteral("t1.GEN.2.1|6|Assim."),
            QStringLiteral("t1.EXO.1.1|7|Estes são os nomes.")}));
    // A note keeps its own reference in front of its words, as in "1.1 Ou: firmamento". The note
    // of 1:2 has none and starts directly with its text.
    EXPECT_EQ(notes(*writer),
              (QStringList{QStringLiteral("t1.note.GEN.1.1.1|translation-footnote|Nota editorial "
                                          "da traducao|1.1 Ou: firmamento"),
                           QStringLiteral("t1.note.GEN.1.2.1|translation-footnote|Nota editorial "
                                          "da traducao|só nota"),
                           QStringLiteral("t1.note.GEN.1.3.1|translation-footnote|Nota editorial "
                                          "da traducao|1.3 Ou: luz")}));
}

// The file's content is valid USFM, so only its .txt name keeps it out. Finding no book is not an
// error: the translation row is written and the report counts zero verses.
TEST_F(USFMTranslationImporterTest, AFolderWithoutBooksWritesOnlyTheTranslation)
{
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    BibleResult<BibleImportReport> report = importFolder(
        *writer, folderOf({{QStringLiteral("notes.txt"), "\\id GEN\n\\c 1\n\\v 1 x\n"}}));
    ASSERT_TRUE(report) << describe(report.error());
    EXPECT_EQ(report.value().translations, 1);
    EXPECT_EQ(report.value().translatedVerses, 0);
}

// The importer does not filter the number out itself; the store refuses it while executing the
// statement, hence the operation "step".
TEST_F(USFMTranslationImporterTest, AVerseNumberOfZeroEndsTheImportWithTheWritersError)
{
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    BibleResult<BibleImportReport> report = importFolder(
        *writer, folderOf({{QStringLiteral("gen.usfm"), "\\id GEN\n\\c 1\n\\v 0 x\n"}}));
    ASSERT_FALSE(report);
    EXPECT_EQ(report.error().storeError()->operation, QStringLiteral("step"));
    // The translation had no verse accepted, and its own row must be gone too: a failed import
    // leaves nothing behind, not a translation without verses.
    EXPECT_EQ(rows(*writer, QStringLiteral("SELECT count(*) FROM translations")),
              QStringList{QStringLiteral("0")});
}

// Real lines of the published files whose layout would lose text if read line by line.
TEST_F(USFMTranslationImporterTest, PublishedLayoutsKeepEveryWordAndFootnote)
{
    // Each case gives one file's bytes and the exact rows expected. Notes are compared by id and
    // text only, since their type and label are checked with the fixture folder. An empty list
    // demands that no note be written, so markup wrongly taken for a footnote fails the case.
    const struct {
        const char* name;
        QByteArray text;
        QStringList verses;
        QStringList notes;
    } cases[] = {
        {"Bíblia Livre 2025 puts each supplied word on a line of its own",
         "\\id 1CO - BÍBLIA LIVRE TEXTUS RECEPTUS\n\\c 1\n\\p\n\\v 3 \nGraça \n\\add seja \\add*\n"
         " convosco, e a paz de Deus nosso Pai, e do Senhor Jesus Cristo.\n",
         {QStringLiteral("t1.1CO.1.3|1|Graça seja convosco, e a paz de Deus nosso Pai, e do Senhor "
                         "Jesus Cristo.")},
         {}},
        {"Bíblia Livre 2025 puts each footnote on a line of its own",
         "\\id GEN - BÍBLIA LIVRE TEXTUS RECEPTUS\n\\c 1\n\\v 6 \nE disse Deus: Haja expansão\n"
         "\\f + \\fr 1.6 \\ft Ou: “cobertura”, “firmamento” ou “abóbada”. \\f*\n"
         " no meio das águas, e separe as águas das águas.\n",
         {QStringLiteral("t1.GEN.1.6|1|E disse Deus: Haja expansão no meio das águas, e separe as "
                         "águas das águas.")},
         {QStringLiteral("t1.note.GEN.1.6.1|1.6 Ou: “cobertura”, “firmamento” ou “abóbada”.")}},
        {"Bíblia Livre 2025 puts a footnote after a quotation's reference line",
         "\\id HEB\n\\c 8\n\\v 12 \nPorque serei misericordioso.\n\\rq Jeremias 31:34 \\rq*\n"
         "\\f + \\fr 8.12 \\ft TR: e suas iniquidades \\f*\n\\v 13 \nDizendo: Novo concerto.\n",
         {QStringLiteral("t1.HEB.8.12|1|Porque serei misericordioso."),
          QStringLiteral("t1.HEB.8.13|2|Dizendo: Novo concerto.")},
         {QStringLiteral("t1.note.HEB.8.12.1|8.12 TR: e suas iniquidades")}},
        {"a byte-order mark before the book line",
         "\xEF\xBB\xBF\\id GEN\n\\c 1\n\\v 1 No princípio criou Deus os céus e a terra.\n",
         {QStringLiteral("t1.GEN.1.1|1|No princípio criou Deus os céus e a terra.")},
         {}},
        {"eng-web Ezra continues a verse in \\mi and \\pi1 lines",
         "\\id EZR\n\\c 4\n\\v 11 \\w This|strong=\"H1836\"\\w* letter \\w that|strong=\"H1768\"\\w* "
         "\\w they|strong=\"H1768\"\\w* \\w sent|strong=\"H7972\"\\w*:  \n\\b  \n\\mi \\w "
         "To|strong=\"H5922\"\\w* \\w King|strong=\"H4430\"\\w* Artaxerxes.\n\\pi1\n\\v 12 "
         "\\w Be|strong=\"H1934\"\\w* it known\n\\pi1 to the king.\n",
         {QStringLiteral("t1.EZR.4.11|1|This letter that they sent: To King Artaxerxes."),
          QStringLiteral("t1.EZR.4.12|2|Be it known to the king.")},
         {}},
        {"eng-web leaves Acts 8:37 empty with its words in a footnote: the verse stays with it",
         "\\id ACT\n\\c 8\n\\v 36 As they went on the way, they came to some water.\n\\v 37 "
         "\\f + \\fr 8:37 \\ft TR adds Philip said, “If you believe with all your heart, you may.”"
         "\\f*\n\\v 38 He commanded the chariot to stand still.\n",
         {QStringLiteral("t1.ACT.8.36|1|As they went on the way, they came to some water."),
          QStringLiteral("t1.ACT.8.37|2|"),
          QStringLiteral("t1.ACT.8.38|3|He commanded the chariot to stand still.")},
         {QStringLiteral("t1.note.ACT.8.37.1|8:37 TR adds Philip said, “If you believe with all "
                         "your heart, you may.”")}},
    };
    // The writer is local to the loop body, so it is closed before the next round removes the
    // database file. The folder of books is declared earlier and therefore outlives it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir books;
        writeTestFile(QDir(books.path()).filePath(QStringLiteral("book.usfm")), c.text);
        // Without this the second case would find the verses of the first still in the store, and
        // its sequence numbers and rows would no longer match.
        QFile::remove(path());
        auto writer = openWriter();
        ASSERT_TRUE(writer);
        BibleResult<BibleImportReport> report = importFolder(*writer, books.path());
        ASSERT_TRUE(report) << describe(report.error());
        EXPECT_EQ(verses(*writer), c.verses);
        // No ORDER BY is needed while a case has at most one note. A case with two would need one,
        // as SQL promises no order without it.
        EXPECT_EQ(
            rows(*writer, QStringLiteral("SELECT witness_id, note FROM textual_witnesses"), 2),
            c.notes);
    }
}

// A whole translation that lost a verse marker (the derived Bíblia Livre's Mark 5:19) or a
// chapter fails, naming what is missing; read as some books, the same folder is taken.
// The WEB's psalms as it prints them, CRLF and trailing spaces included: the title above verse
// 1 with its note, each line of poetry where it begins and how far it is indented; prose has
// no lines, and a title never carries over into another chapter.
TEST_F(USFMTranslationImporterTest, PoetryLinesAndPsalmTitlesAreKeptAsPrinted)
{
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    // The first psalm opens its poetry line before the verse marker, so the marker must not reset
    // the indent. The second psalm starts as prose and turns to poetry in the middle of verse 2,
    // which gives a verse holding both kinds.
    const QByteArray psalms =
        "\\id PSA\r\n\\c 3  \r\n"
        "\\d A Psalm by David.\\f + \\fr 3:0 \\ft A note on the title.\\f*  \r\n"
        "\\q1\r\n\\v 1 \\w Yahweh|strong=\"H3068\"\\w*, how my adversaries have increased!  \r\n"
        "\\q2 Many are those who rise up against me.  \r\n"
        "\\q1\r\n\\v 2 Many there are who say of my soul,  \r\n"
        "\\q2 “There is no help for him in God.”  \r\n"
        "\\q2 \\qs Selah.\\qs*  \r\n"
        "\\c 4\r\n\\p\r\n\\v 1 Answer me when I call, God.\r\n"
        "\\v 2 You sons of men, how long? He said:\r\n\\q1 “Be still.”\r\n";
    BibleResult<BibleImportReport> report =
        importFolder(*writer, folderOf({{QStringLiteral("PSA.usfm"), psalms}}));
    ASSERT_TRUE(report) << describe(report.error());
    // The left join keeps verses that have no layout, with NULL in both columns. Each entry of
    // line_starts is an offset into the stored text and an indent. "Yahweh, how my adversaries
    // have increased!" has 42 characters and one blank follows, so the next line is 43:2. Offsets
    // count characters, not UTF-8 bytes: the curly quotes in 3:2 count one each, so Selah starts
    // at 35 + 34 + 1 = 70. In 4:2 the prose start is 0:0 and the poetry begins at 36:1.
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT translation_verse_id, text, title, line_starts FROM "
                                  "translation_verses LEFT JOIN verse_layouts USING "
                                  "(translation_verse_id) ORDER BY sequence"),
                   4),
              (QStringList{
                  QStringLiteral("t1.PSA.3.1|Yahweh, how my adversaries have increased! Many are "
                                 "those who rise up against me.|A Psalm by David.|0:1 43:2"),
                  QStringLiteral("t1.PSA.3.2|Many there are who say of my soul, “There is no help "
                                 "for him in God.” Selah.|NULL|0:1 35:2 70:2"),
                  QStringLiteral("t1.PSA.4.1|Answer me when I call, God.|NULL|NULL"),
                  QStringLiteral("t1.PSA.4.2|You sons of men, how long? He said: “Be "
                                 "still.”|NULL|0:0 36:1")}));
    // The title stands before any verse, yet its note needs one to belong to. It is filed under
    // verse 1, as the id shows, while its text keeps the printed reference 3:0.
    EXPECT_EQ(notes(*writer),
              QStringList{QStringLiteral("t1.note.PSA.3.1.1|translation-footnote|Nota editorial "
                                         "da traducao|3:0 A note on the title.")});
}

// The same folder is imported twice, first with the whole canon required and then without, so the
// difference in outcome comes from that argument alone.
TEST_F(USFMTranslationImporterTest, AWholeTranslationWithAVerseMissingFailsNamingIt)
{
    QByteArray obadiah = "\\id OBA\n\\c 1\n";
    // Writes verses 1 to 21 except 19. The gap lies inside the chapter, so checking only its last
    // verse number would not find it.
    for (int verse = 1; verse <= 21; ++verse)
        if (verse != 19)
            obadiah += "\\v " + QByteArray::number(verse) + " Palavra.\n";
    const QString directory = folderOf({{QStringLiteral("oba.usfm"), obadiah}});
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    BibleResult<BibleImportReport> whole = build(*writer, [&](BibleCorpusWriter& w) {
        return USFMTranslationImporter().importDirectory(
            directory, translation(), w, USFMTranslationImporter::Completeness::wholeCanon);
    });
    ASSERT_FALSE(whole);
    const QString description = whole.error().description();
    // Gaps inside a book that was read come first, verse by verse. Books that are absent follow by
    // chapter, which is why GEN 1 stands after OBA 1:19 here.
    EXPECT_TRUE(description.contains(QStringLiteral("versículos ausentes: OBA 1:19, GEN 1, GEN 2")))
        << description.toStdString();
    // Nearly the whole canon is missing, so the message names some places and closes with a count
    // phrase instead of listing every chapter.
    EXPECT_TRUE(description.contains(QStringLiteral(" e mais "))) << "a long list is cut";
    QFile::remove(path());
    auto again = openWriter();
    ASSERT_TRUE(again);
    EXPECT_TRUE(importFolder(*again, directory));
}

// By file name the order would be apo, exod, gen. The expected order is Genesis, Exodus,
// Revelation, so the books are sorted by canon before they are numbered. The book comes from the
// code on the \id line, not from the file name: apo.usfm gives REV, and the words after the code
// are ignored.
TEST_F(USFMTranslationImporterTest, BooksNamedByPortugueseAbbreviationAreNumberedInCanonOrder)
{
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    BibleResult<BibleImportReport> report = importFolder(
        *writer,
        folderOf({{QStringLiteral("exod.usfm"), "\\id EXO - BÍBLIA LIVRE\n\\c 1\n\\v 1 \nEstes.\n"},
                  {QStringLiteral("gen.usfm"),
                   "\\id GEN - BÍBLIA LIVRE\n\\c 1\n\\v 1 \nNo princípio.\n"},
                  {QStringLiteral("apo.usfm"),
                   "\\id REV - BÍBLIA LIVRE\n\\c 1\n\\v 1 \nRevelação.\n"}}));
    ASSERT_TRUE(report) << describe(report.error());
    EXPECT_EQ(verses(*writer), (QStringList{QStringLiteral("t1.GEN.1.1|1|No princípio."),
                                            QStringLiteral("t1.EXO.1.1|2|Estes."),
                                            QStringLiteral("t1.REV.1.1|3|Revelação.")}));
}

} // namespace
} // namespace BibleKit
