/*
 * Feeds tab-separated text to the TBESH importer and checks what it leaves in academic_entries or
 * which error ends it. A file, taken from the fixtures or written to the test's folder, goes to
 * importFile inside a build on a corpus writer. Tests that expect success use imported() and query
 * the writer it returns. Tests that expect a failure open the writer themselves, so its report can
 * still be read after the build has failed. The number given to rows() is the count of selected
 * columns, which come back joined by "|".
 */
#include "BibleKit/Importing/STEPBibleTBESHImporter.h"
#include "BibleKit/Importing/BibleAcademicImportUtilities.h"

#include "BibleAcademicWriterFixture.h"

namespace BibleKit {
namespace {

using TBESHImporterTest = BibleAcademicWriterTest;

// Serves in two roles: as the header that opens the data in the test of the refused insert, and as
// a repeated line after the data in the test of skipped rows.
const char* const header =
    "eStrong#\tdStrong\tuStrong\tHebrew\tTransliteration\tMorph\tGloss\tMeaning";

// Real lines: the title with its byte-order mark, a preamble line that begins "eStrong#" but has
// no "Meaning" column, the header, and the three senses of H0001 and the Aramaic H0002.
TEST_F(TBESHImporterTest, RealLinesGiveOneSummaryEntryPerHebrewRow)
{
    auto writer = imported([&](BibleAcademicCorpusWriter& w) {
        return STEPBibleTBESHImporter().importFile(
            fixture(QStringLiteral("tbesh/TBESH-excerpt.txt")), datasetA, w);
    });
    ASSERT_TRUE(writer);
    // The three H0001 rows share number, form and title, and differ in gloss or morphology, so
    // rowid order is what ties each expected string to its source row.
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT title, language_code, lemma, strong_number, content "
                                  "FROM academic_entries WHERE kind = 'stepbible-tbesh' "
                                  "ORDER BY rowid"),
                   5),
              (QStringList{
                  QStringLiteral("Léxico STEPBible: אָב|hbo|אָב|H0001|Glosa breve: father. Forma "
                                 "hebraica: אָב. Transliteração: av. Classe morfológica breve: "
                                 "H:N-M."),
                  QStringLiteral("Léxico STEPBible: אָב|hbo|אָב|H0001|Glosa breve: (Huram)-abi. "
                                 "Forma hebraica: אָב. Transliteração: av. Classe morfológica "
                                 "breve: H:N-M."),
                  QStringLiteral("Léxico STEPBible: אָב|hbo|אָב|H0001|Glosa breve: father of. "
                                 "Forma hebraica: אָב. Transliteração: av. Classe morfológica "
                                 "breve: N:N-M-P."),
                  QStringLiteral("Léxico STEPBible: אַב|arc|אַב|H0002|Glosa breve: father. Forma "
                                 "hebraica: אַב. Transliteração: av. Classe morfológica breve: "
                                 "A:N-M."),
                  QStringLiteral("Léxico STEPBible: אֵב|hbo|אֵב|H0003|Glosa breve: greenery. "
                                 "Forma hebraica: אֵב. Transliteração: ev. Classe morfológica "
                                 "breve: H:N-M."),
                  QStringLiteral("Léxico STEPBible: אֵב|arc|אֵב|H0004|Glosa breve: fruit. Forma "
                                 "hebraica: אֵב. Transliteração: ev. Classe morfológica breve: "
                                 "A:N-M."),
              }));
    // The meaning column is never stored.
    EXPECT_EQ(rows(*writer, QStringLiteral("SELECT count(*) FROM academic_entries WHERE content "
                                           "LIKE '%Aramaic of%' OR content LIKE '%household%'")),
              QStringList{QStringLiteral("0")});
    // The id is built from the dataset, the three number columns, the Hebrew form and the gloss.
    // The second column goes in as it stands, "H0001G =", sign included, so tidying that value
    // would change the ids.
    EXPECT_EQ(
        rows(*writer, QStringLiteral("SELECT academic_entry_id FROM academic_entries LIMIT 1")),
        QStringList{BibleAcademicImportUtilities::stableID(
            QStringLiteral("stepbible.tbesh"),
            {datasetA, QStringLiteral("H0001"), QStringLiteral("H0001G ="),
             QStringLiteral("H0001G"), QStringLiteral("אָב"), QStringLiteral("father")})});
}

TEST_F(TBESHImporterTest, RowsThatAreNotHebrewOrSayNothingAreSkipped)
{
    const QString path = folder.filePath(QStringLiteral("tbesh.txt"));
    // The padded "  eStrong# " still counts as the header's first cell. Below it, h0005 is stored
    // as H0005, G0001 is passed over for its prefix, and H0006 has a valid number but no other
    // column to report. U+2028, not a newline, stands between the H0007 row and the repeated
    // header.
    writeTestFile(path,
                  QByteArray("preamble\n  eStrong# \tdStrong\tuStrong\tHebrew\tTransliteration"
                             "\tMorph\tGloss\tMeaning\n"
                             "h0005\t\t\t\t\t\tlower case\tx\n"
                             "G0001\t\t\tα\ta\tG:N\talpha\tx\n"
                             "H0006\r\n"
                             "H0007\t\t\t\tqe\t\"H:\tN\"\t\t\u2028") +
                      header + "\n");
    auto writer = imported([&](BibleAcademicCorpusWriter& w) {
        return STEPBibleTBESHImporter().importFile(path, datasetA, w);
    });
    ASSERT_TRUE(writer);
    // A quoted field keeps its tab and loses its quotation marks; a row with an empty Hebrew form
    // has the plain title and no lemma; a repeated header is no data row.
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT strong_number, title, lemma, content FROM "
                                  "academic_entries ORDER BY rowid"),
                   4),
              (QStringList{
                  QStringLiteral("H0005|Léxico hebraico STEPBible|NULL|Glosa breve: lower case."),
                  QStringLiteral("H0007|Léxico hebraico STEPBible|NULL|Transliteração: "
                                 "qe. Classe morfológica breve: H:\tN.")}));
}

TEST_F(TBESHImporterTest, WithoutTheAuditedHeaderNothingIsImported)
{
    // The same importable row follows each bad header, so an empty result can only come from the
    // header. The third case shows that padding, accepted around eStrong# in the test above, is
    // not accepted around Meaning.
    const QString valid = QStringLiteral("H0001\t\t\tאָב\tav\tH:N-M\tfather\tx\n");
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"eStrong# in a later column", QStringLiteral("x\teStrong#\tMeaning\n") + valid},
        {"no Meaning column", QStringLiteral("eStrong#\tdStrong\tGloss\n") + valid},
        {"padded Meaning", QStringLiteral("eStrong#\tGloss\t Meaning \n") + valid},
    };
    for (const auto& missing : cases) {
        const QString path = folder.filePath(QStringLiteral("no-header.txt"));
        writeTestFile(path, missing.text.toUtf8());
        auto writer = openWriter();
        ASSERT_TRUE(writer);
        BibleResult<BibleAcademicImportReport> report =
            build(*writer, [&](BibleAcademicCorpusWriter& w) {
                return STEPBibleTBESHImporter().importFile(path, datasetA, w);
            });
        expectStoreError(report, QStringLiteral("TBESH import"),
                         QStringLiteral("Cabeçalho auditado ausente."));
        // A failed build yields no report value, so the count is read from the writer itself.
        EXPECT_EQ(writer->report().importedEntries, 0) << missing.name;
        // The writer is released before its database file is removed, so the next case starts
        // without either. The local path hides the fixture's method of that name, hence this->.
        writer.reset();
        QFile::remove(this->path());
    }
}

TEST_F(TBESHImporterTest, TheFirstRefusedInsertEndsTheImport)
{
    const QString path = folder.filePath(QStringLiteral("repeated.txt"));
    // The third row repeats the first but for its transliteration, which takes no part in the id.
    // H0003 is a good row placed after the clash to show that the import does not go on.
    writeTestFile(path, QByteArray(header) +
                            "\nH0001\t\t\tא\ta\tH:N\tone\tx\nH0002\t\t\tב\tb\tH:N\ttwo\tx\n"
                            "H0001\t\t\tא\tother\tH:N\tone\tx\nH0003\t\t\tג\tg\tH:N\tthree\tx\n");
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    BibleResult<BibleAcademicImportReport> report =
        build(*writer, [&](BibleAcademicCorpusWriter& w) {
            return STEPBibleTBESHImporter().importFile(path, datasetA, w);
        });
    // Same number, Hebrew form and gloss: the same id, whatever the transliteration.
    expectStoreError(
        report, QStringLiteral("step"),
        QStringLiteral("UNIQUE constraint failed: academic_entries.academic_entry_id"));
    // H0001 and H0002 went in before the clash, hence 2. This counts accepted inserts; it does not
    // tell whether their rows outlast the failed build.
    EXPECT_EQ(writer->report().importedEntries, 2);
}

} // namespace
} // namespace BibleKit
