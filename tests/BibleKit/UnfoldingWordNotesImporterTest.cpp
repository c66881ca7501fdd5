/*
 * Runs the translation notes importer over TSV files and checks the academic entries it writes.
 * The first test reads real rows from a fixture folder; the others write their own files under the
 * shared header. Entries are mostly read back by rowid, so the expected lists also fix the order
 * in which files and rows are taken. Together the tests settle which files and rows count, how
 * title and content are put together, where a long note is cut and what an entry's id depends on.
 */
#include "BibleKit/Importing/UnfoldingWordNotesImporter.h"
#include "BibleKit/Importing/BibleAcademicImportUtilities.h"

#include "BibleAcademicWriterFixture.h"

namespace BibleKit {
namespace {

using NotesImporterTest = BibleAcademicWriterTest;

// Seven columns parted by tabs; the rows below leave unused ones empty but keep their tabs. In
// "1:1\ta\t\t\t\t0\tx" the reference is 1:1, the id a, the occurrence 0 and the note x.
const QByteArray noteHeader = "Reference\tID\tTags\tSupportReference\tQuote\tOccurrence\tNote\n";

// Real rows of John (an introduction, two notes on 3:16, one on a range), Hosea and 1 Samuel.
// 1,338 notes of the dataset, and six quotes, write a line break as the two characters "\n":
// the entries read them as spaces.
TEST_F(NotesImporterTest, RealRowsGiveOneEntryPerNoteWithEscapedLineBreaksAsSpaces)
{
    auto writer = imported([&](BibleAcademicCorpusWriter& w) {
        return UnfoldingWordNotesImporter().importDirectory(fixture(QStringLiteral("en-tn")),
                                                            datasetA, w);
    });
    ASSERT_TRUE(writer);
    // The quote as the file has it, "...\n ..." read as one blank.
    QFile samuel(fixture(QStringLiteral("en-tn/tn_1SA.tsv")));
    ASSERT_TRUE(samuel.open(QIODevice::ReadOnly));
    // Row 0 is the header, so row 1 is the first note, and column 4 is its quote. Taking the quote
    // from the file spares the test a second copy of the text.
    QString quote = QString::fromUtf8(samuel.readAll()).split(u'\n').at(1).split(u'\t').at(4);
    // Guards the sample itself: if the fixture's quote had no escaped break, the comparison below
    // would pass without testing the replacement.
    ASSERT_TRUE(quote.contains(QLatin1String("\\n ")));
    quote.replace(QLatin1String("\\n "), QLatin1String(" "));
    const QStringList entries = rows(
        *writer,
        QStringLiteral(
            "SELECT start_book_id || ' ' || start_chapter || ':' || start_verse || '-' "
            "|| end_verse, title, language_code, content FROM academic_entries JOIN "
            "academic_entry_references USING (academic_entry_id) ORDER BY academic_entries.rowid"),
        4);
    // One entry from 1 Samuel, one from Hosea and three from John make five. John's introduction
    // belongs to no verse and gives none.
    ASSERT_EQ(entries.size(), 5);
    // The content is built in a fixed order: quote, support reference, then note, each of the
    // first two with its own label. The marker %1 stands in both title and content, and a single
    // arg call fills both.
    EXPECT_EQ(entries.at(0),
              QStringLiteral("1SA 12:10-10|Nota sobre “%1”|en|Trecho observado: %1. Recurso de "
                             "apoio declarado: rc://*/ta/man/translate/figs-quotesinquotes. If it "
                             "would be clearer in your language, you could translate this so that "
                             "there is not a quotation within a quotation. Alternate translation: "
                             "[and admitted that they had sinned by forsaking him and serving the "
                             "Baals and the Ashtoreths, and they told him that if he would deliver "
                             "them from the hand of their enemies, they would serve him]")
                  .arg(quote));
    // Without a quote the title falls back to the book and verse, and the content starts straight
    // with the note.
    EXPECT_EQ(entries.at(1), QStringLiteral("HOS 14:3-3|Nota de tradução — HOS 14:3|en|General "
                                            "Information: Hosea is speaking"));
    EXPECT_TRUE(entries.at(2).startsWith(QStringLiteral(
        "JHN 3:16-16|Nota sobre “γὰρ”|en|Trecho observado: γὰρ. Recurso de apoio declarado: "
        "rc://*/ta/man/translate/grammar-connect-logic-result. For here indicates")));
    EXPECT_TRUE(entries.at(3).startsWith(QStringLiteral(
        "JHN 3:16-16|Nota sobre “οὕτως & ἠγάπησεν ὁ Θεὸς τὸν κόσμον”|en|Trecho observado: οὕτως "
        "& ἠγάπησεν ὁ Θεὸς τὸν κόσμον. Here, so could refer to")));
    // A range keeps both ends in the reference columns, 21 and 22, while the title names only its
    // first verse.
    EXPECT_EQ(entries.at(4),
              QStringLiteral("JHN 2:21-22|Nota de tradução — JHN 2:21|en|Recurso de apoio "
                             "declarado: rc://*/ta/man/translate/writing-endofstory. 2:21–22 are a "
                             "comment John made about the story that was described in 2:13–20. "
                             "These verses tell about something that happened later."));
    // The pattern looks for a backslash followed by n, not for a real line break. LIKE gives the
    // backslash no special meaning here, since no ESCAPE is declared.
    EXPECT_EQ(rows(*writer, QStringLiteral("SELECT count(*) FROM academic_entries WHERE content "
                                           "LIKE '%\\n%' OR title LIKE '%\\n%'")),
              QStringList{QStringLiteral("0")});
}

// At first the folder holds only a .txt file and a .tsv without the tn_ prefix, which must be an
// error rather than an empty import.
TEST_F(NotesImporterTest, OnlyNoteFilesOfTheCanonsBooksAreReadInNameOrder)
{
    const QDir notes(folder.filePath(QStringLiteral("notes")));
    QDir().mkpath(notes.path());
    writeTestFile(notes.filePath(QStringLiteral("tn_GEN.txt")),
                  noteHeader + "1:1\ta\t\t\t\t0\tx\n");
    writeTestFile(notes.filePath(QStringLiteral("notes.tsv")), noteHeader + "1:1\ta\t\t\t\t0\tx\n");
    auto writer = openWriter();
    expectStoreError(
        build(*writer,
              [&](BibleAcademicCorpusWriter& w) {
                  return UnfoldingWordNotesImporter().importDirectory(notes.path(), datasetA, w);
              }),
        QStringLiteral("unfoldingWord import"), QStringLiteral("Nenhum TSV de notas encontrado."));
    // The extension may be in capitals, but the prefix may not: this file is read and TN_EXO.tsv
    // is passed over. A file whose code is no book of the canon, like XYZ, is skipped without
    // failing the import.
    writeTestFile(notes.filePath(QStringLiteral("tn_GEN.TSV")),
                  noteHeader + "1:1\tg\t\t\t\t0\tGênesis\n");
    writeTestFile(notes.filePath(QStringLiteral("TN_EXO.tsv")),
                  noteHeader + "1:1\te\t\t\t\t0\tÊxodo\n");
    writeTestFile(notes.filePath(QStringLiteral("tn_XYZ.tsv")),
                  noteHeader + "1:1\tx\t\t\t\t0\tXYZ\n");
    writeTestFile(notes.filePath(QStringLiteral("tn_1JN.tsv")),
                  noteHeader + "1:1\tj\t\t\t\t0\tJoão\n1:intro\ti\t\t\t\t0\tintro\n"
                               "1:2\tk\t\t\t\t0\t[[rc://*/ta/man/translate/figs-metaphor]]\n");
    // Closes the database of the failed import before its file is removed, so that the next import
    // opens a new one.
    writer.reset();
    QFile::remove(path());
    writer = imported([&](BibleAcademicCorpusWriter& w) {
        return UnfoldingWordNotesImporter().importDirectory(notes.path(), datasetA, w);
    });
    ASSERT_TRUE(writer);
    // 1 John comes before Genesis because files are taken by name, not by canon. Of its three rows
    // one entry remains: the introduction has no verse, and the last note holds nothing but a
    // link.
    EXPECT_EQ(rows(*writer, QStringLiteral("SELECT content FROM academic_entries ORDER BY rowid")),
              (QStringList{QStringLiteral("João"), QStringLiteral("Gênesis")}));
}

TEST_F(NotesImporterTest, LongNotesAreBoundedAndIdsFollowTheRowsText)
{
    const QDir notes(folder.filePath(QStringLiteral("notes")));
    QDir().mkpath(notes.path());
    const QByteArray longNote(3500, 'n');
    writeTestFile(notes.filePath(QStringLiteral("tn_GEN.tsv")),
                  noteHeader + "1:1\ta\tgrammar\t\tq\t1\t" + longNote +
                      "\n1:2\ta\t\t\t\t0\tone\n"
                      "1:3\ta\t\t\t\t0\tone\n");
    auto writer = imported([&](BibleAcademicCorpusWriter& w) {
        return UnfoldingWordNotesImporter().importDirectory(notes.path(), datasetA, w);
    });
    ASSERT_TRUE(writer);
    const QString lead = QStringLiteral("Trecho observado: q. Tema técnico: grammar. ");
    // The limit applies to the note alone: 3000 of its 3500 characters are kept and an ellipsis is
    // added. The lead has 44 characters of its own, so the content is 44 + 3000 + 1 = 3045 long.
    EXPECT_EQ(rows(*writer, QStringLiteral("SELECT content FROM academic_entries LIMIT 1")),
              QStringList{lead + QString(3000, u'n') + u'…'});
    const QStringList ids = rows(
        *writer, QStringLiteral("SELECT academic_entry_id FROM academic_entries ORDER BY rowid"));
    ASSERT_EQ(ids.size(), 3);
    // The id is derived from dataset, book, reference, row id and note text, in this order.
    // Changing the parts or their order would give existing entries new ids.
    EXPECT_EQ(ids.at(1), BibleAcademicImportUtilities::stableID(
                             QStringLiteral("unfoldingword.tn"),
                             {datasetA, QStringLiteral("GEN"), QStringLiteral("1:2"),
                              QStringLiteral("a"), QStringLiteral("one")}));
    // Both rows have the id "a" and the note "one", so only the references 1:2 and 1:3 keep them
    // apart.
    EXPECT_NE(ids.at(1), ids.at(2));
}

} // namespace
} // namespace BibleKit
