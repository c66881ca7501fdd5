/*
 * Runs the Aquifer importer over folders of JSON study notes and reads the resulting academic pack
 * back with SQL, so the checks fall on stored rows rather than on importer internals. A folder
 * passes through importDirectory, which hands its entries to the corpus writer, and rows() then
 * joins the selected columns of each row with '|'. The first test uses fixture notes, while the
 * later ones write small files into a "notes" folder of their own. Refused input is checked by the
 * kind and text of the error that comes back.
 */
#include "BibleKit/Importing/AquiferStudyNotesImporter.h"
#include "BibleKit/Importing/BibleAcademicImportUtilities.h"

#include "BibleAcademicWriterFixture.h"

#include <QJsonArray>
#include <QJsonObject>

namespace BibleKit {
namespace {

using StudyNotesImporterTest = BibleAcademicWriterTest;

// Real notes on John 3:16, which the dataset tags "por": the pack keys languages by their
// two-letter code, so they are stored as Portuguese, "pt".
TEST_F(StudyNotesImporterTest, RealNotesAreStoredAsPortugueseWithTheirPassages)
{
    auto writer = imported([&](BibleAcademicCorpusWriter& w) {
        return AquiferStudyNotesImporter().importDirectory(fixture(QStringLiteral("aquifer")),
                                                           datasetA, w);
    });
    ASSERT_TRUE(writer);
    // The join gives one row per note and passage, so two rows here mean two notes with one
    // passage each. The final 4 matches the number of selected columns.
    EXPECT_EQ(
        rows(*writer,
             QStringLiteral("SELECT title, language_code, start_book_id || ' ' || start_chapter || "
                            "':' || start_verse || '-' || end_verse, content FROM academic_entries "
                            "JOIN academic_entry_references USING (academic_entry_id) ORDER BY "
                            "academic_entries.rowid"),
             4),
        (QStringList{
            QStringLiteral("João 3.16|pt|JHN 3:16-16|A verdade de que Deus amou o mundo é "
                           "fundamental para a compreensão cristã ( 1Jo 4.9–10 ). O amor de Deus "
                           "se estende além dos limites de raça e nação, até mesmo àqueles que se "
                           "opõem a Ele (veja a Nota Temática “ O Mundo ”). • O Filho veio para "
                           "salvar—não condenar ( 3.17 )—homens e mulheres que constantemente "
                           "abraçam a escuridão ( 3.19–21 )."),
            QStringLiteral("João 3.16–21|pt|JHN 3:16-21|Como não há aspas em torno do discurso de "
                           "Jesus no texto grego, os tradutores debatem onde o discurso de Jesus "
                           "termina e o comentário de João começa; 3.16–21 pode ser o comentário "
                           "de João."),
        }));
}

TEST_F(StudyNotesImporterTest, LanguageTagsOfThreeLettersBecomeTheirTwoLetterCode)
{
    // Only the three-letter tags with a known short form change. A tag that is already short, one
    // with a region such as "pt-BR", and an unknown one such as "xyz" come back as they went in.
    const struct {
        const char* tag;
        const char* code;
    } cases[] = {{"por", "pt"}, {"eng", "en"}, {"pt", "pt"}, {"pt-BR", "pt-BR"}, {"xyz", "xyz"}};
    for (const auto& item : cases)
        EXPECT_EQ(AquiferStudyNotesImporter::languageCode(QString::fromLatin1(item.tag)),
                  QString::fromLatin1(item.code))
            << item.tag;
}

// Seven notes go in from two files and four come out: 8 has no text, 9 has no passage and 10 has
// none that can be read. None of the three makes the import fail.
TEST_F(StudyNotesImporterTest, NotesWithoutTextOrPassageAreSkipped)
{
    const QDir notes(folder.filePath(QStringLiteral("notes")));
    QDir().mkpath(notes.path());
    // Without an end the key is left out altogether, which is how a one-verse passage is written;
    // a null end is never stored as an empty string.
    const auto passage = [](const char* start, const char* end = nullptr) {
        QJsonObject object{{QStringLiteral("start_ref_usfm"), QString::fromLatin1(start)}};
        if (end)
            object.insert(QStringLiteral("end_ref_usfm"), QString::fromLatin1(end));
        return object;
    };
    // The id is a JSON value so that one helper can write both the number 7 and the text "7".
    const auto note = [](const QJsonValue& id, const char* content, const QJsonValue& passages) {
        return QJsonObject{
            {QStringLiteral("content_id"), id},
            {QStringLiteral("title"), QStringLiteral("<b>T</b>")},
            {QStringLiteral("content"), QString::fromUtf8(content)},
            {QStringLiteral("associations"), QJsonObject{{QStringLiteral("passage"), passages}}}};
    };
    // Tags separate words: "<p>um</p>x<BR/>y" is stored as "um x y". A non-breaking space alone
    // counts as no text. Note 11 keeps both passages, each reduced to its start: MAL 4:6 because
    // its end lies in another book, GEN 2:1 because "?" is no reference. The last note has neither
    // id nor title and is stored under the default title.
    const QJsonArray file{
        note(7, "<p>um</p>x<BR/>y", QJsonArray{passage("GEN 1:1")}),
        note(8, "<p>&nbsp; </p>", QJsonArray{passage("GEN 1:2")}),
        note(9, "texto", QJsonArray{}),
        note(10, "texto", QJsonArray{passage("XYZ 1:1"), passage("GEN 0:1")}),
        note(11, "dois livros", QJsonArray{passage("MAL 4:6", "MAT 1:1"), passage("GEN 2:1", "?")}),
        QJsonObject{{QStringLiteral("content"), QStringLiteral("sem título")},
                    {QStringLiteral("associations"),
                     QJsonObject{{QStringLiteral("passage"), QJsonArray{passage("EXO 1:1")}}}}},
    };
    writeTestFile(notes.filePath(QStringLiteral("10.content.json")), QJsonDocument(file).toJson());
    // This id "7" equals the first file's number 7 once written as text, yet both notes are
    // stored, because the content also goes into the entry id and differs here.
    writeTestFile(notes.filePath(QStringLiteral("2.content.json")),
                  QJsonDocument(QJsonArray{note(QStringLiteral("7"), "<p>dois</p>",
                                                QJsonArray{passage("GEN 3:1")})})
                      .toJson());
    // A leading dot, or a name without the ".content.json" ending, keeps a file out of the import,
    // so the unreadable text in these two does no harm.
    writeTestFile(notes.filePath(QStringLiteral(".hidden.content.json")), "not json");
    writeTestFile(notes.filePath(QStringLiteral("other.json")), "not json");
    auto writer = imported([&](BibleAcademicCorpusWriter& w) {
        return AquiferStudyNotesImporter().importDirectory(notes.path(), datasetA, w);
    });
    ASSERT_TRUE(writer);
    // "10" sorts before "2"; a passage into the next book keeps its start; the title keeps its
    // markup; a missing language is Portuguese.
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT title, language_code, content, (SELECT group_concat("
                                  "start_book_id || start_chapter || ':' || start_verse || '-' || "
                                  "end_book_id || end_chapter || ':' || end_verse, ' ') FROM "
                                  "academic_entry_references r WHERE r.academic_entry_id = "
                                  "e.academic_entry_id) FROM academic_entries e ORDER BY rowid"),
                   4),
              (QStringList{QStringLiteral("<b>T</b>|pt|um x y|GEN1:1-GEN1:1"),
                           QStringLiteral("<b>T</b>|pt|dois livros|MAL4:6-MAL4:6 GEN2:1-GEN2:1"),
                           QStringLiteral("Nota de estudo Aquifer|pt|sem título|EXO1:1-EXO1:1"),
                           QStringLiteral("<b>T</b>|pt|dois|GEN3:1-GEN3:1")}));
    // The entry id is built from the dataset, the content id as text, the title and the content
    // with its markup still in place. Building it from the cleaned text "um x y" would give
    // existing notes other ids.
    EXPECT_EQ(rows(*writer, QStringLiteral("SELECT academic_entry_id FROM academic_entries "
                                           "LIMIT 1")),
              QStringList{BibleAcademicImportUtilities::stableID(
                  QStringLiteral("aquifer.study"),
                  {datasetA, QStringLiteral("7"), QStringLiteral("<b>T</b>"),
                   QStringLiteral("<p>um</p>x<BR/>y")})});
}

TEST_F(StudyNotesImporterTest, AFolderWithoutNoteFilesOrAFileThatIsNoListIsRefused)
{
    const QDir notes(folder.filePath(QStringLiteral("notes")));
    QDir().mkpath(notes.path());
    // Both files hold a valid empty list, so the refusal below comes from their names and not from
    // what is in them.
    writeTestFile(notes.filePath(QStringLiteral("01.json")), "[]");
    writeTestFile(notes.filePath(QStringLiteral(".01.content.json")), "[]");
    // Each call imports into a new pack. The writer is closed before the file is removed, and the
    // report outlives it, so an earlier attempt can't influence the next.
    const auto import = [&]() {
        auto writer = openWriter();
        BibleResult<BibleAcademicImportReport> report =
            build(*writer, [&](BibleAcademicCorpusWriter& w) {
                return AquiferStudyNotesImporter().importDirectory(notes.path(), datasetA, w);
            });
        writer.reset();
        QFile::remove(path());
        return report;
    };
    expectStoreError(import(), QStringLiteral("Aquifer import"),
                     QStringLiteral("Nenhum JSON de estudo encontrado."));
    // An object at the top level is refused even though it is valid JSON, and the message gives
    // the file name without its folder.
    writeTestFile(notes.filePath(QStringLiteral("01.content.json")), R"({"content": "x"})");
    expectStoreError(import(), QStringLiteral("Aquifer import"),
                     QStringLiteral("JSON inválido: 01.content.json."));
    // A numeric content id and its digits as text are one identifier: the second note is refused.
    const QByteArray note =
        R"(, "title": "T", "content": "x", "associations": {"passage": [{"start_ref_usfm": "GEN 1:1"}]}}])";
    // The shared tail completes the object and closes the list. Title and content are therefore
    // the same in both files, and only the form of the id differs.
    writeTestFile(notes.filePath(QStringLiteral("01.content.json")), R"([{"content_id": 7)" + note);
    writeTestFile(notes.filePath(QStringLiteral("02.content.json")),
                  R"([{"content_id": "7")" + note);
    // The clash is reported by SQLite's primary key when the second row is written, hence the
    // "step" operation instead of "Aquifer import".
    expectStoreError(
        import(), QStringLiteral("step"),
        QStringLiteral("UNIQUE constraint failed: academic_entries.academic_entry_id"));
}

} // namespace
} // namespace BibleKit
