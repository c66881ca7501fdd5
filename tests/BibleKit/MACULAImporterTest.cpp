/*
 * Feeds real excerpts and small handwritten tables through the MACULA importer into a test
 * database, then compares the rows read back with SQL, or the error text, against exact expected
 * strings. Consecutive table rows of one verse become one entry, and word roles come either from
 * the table itself or from a map read off the syntax tree beforehand. Tests that import repeatedly
 * open a new writer for each run, and must drop it and delete the database file before the next
 * one.
 */
#include "BibleKit/Importing/MACULAImporter.h"
#include "BibleKit/Importing/BibleAcademicImportUtilities.h"

#include "BibleAcademicWriterFixture.h"

namespace BibleKit {
namespace {

using MACULAImporterTest = BibleAcademicWriterTest;
using Testament = MACULAImporter::Testament;

// Twelve tab-separated columns with no line end, so callers add the newline. Handwritten rows fill
// cells by this order: in "MAT 1:1!1\t\t\tα" the three tabs skip role and class, and α lands under
// text.
const char* const greekHeader =
    "ref\trole\tclass\ttext\tlemma\tgloss\tmorph\tframe\tsubjref\treferent"
    "\ttransliteration\tparticipantref";

// Real rows of 1 John 1:1–2 (Greek) and Psalm 117:1–2 (Hebrew, with the word tree they were made
// from).
TEST_F(MACULAImporterTest, RealRowsGiveOneSummaryEntryPerVerse)
{
    // The roles are read before the build starts because the Hebrew import below takes them as an
    // argument.
    BibleResult<MACULAImporter::Roles> roles = MACULAImporter::lowfatRoles(
        fixture(QStringLiteral("macula/19-Psa-117-lowfat.excerpt.xml")));
    ASSERT_TRUE(roles) << describe(roles.error());
    // Both tables go into one build under different dataset ids. A Greek failure is returned at
    // once, so it is not hidden by the result of the Hebrew import.
    auto writer = imported([&](BibleAcademicCorpusWriter& w) {
        const MACULAImporter importer;
        if (BibleResult<void> greek =
                importer.importFile(fixture(QStringLiteral("macula/macula-greek.1JN.excerpt.tsv")),
                                    Testament::greek, datasetA, w);
            !greek)
            return greek;
        return importer.importFile(
            fixture(QStringLiteral("macula/macula-hebrew.PSA117.excerpt.tsv")), Testament::hebrew,
            datasetB, w, roles.value());
    });
    ASSERT_TRUE(writer);
    // Words are joined by " | " and a word's fields by "; ", with empty fields left out, as for
    // the third word of PSA 117:1, which has no gloss. A frame ends in its own semicolon, hence
    // the ";;" before "sujeito".
    EXPECT_EQ(
        rows(*writer,
             QStringLiteral("SELECT title, language_code, content FROM academic_entries ORDER BY "
                            "rowid"),
             3),
        (QStringList{
            QStringLiteral("Estrutura linguística MACULA — 1JN 1:1|grc|Ὃ; lema ὅς; glosa That "
                           "which; morfologia R-NSN; classe pron; função s | ἦν; lema εἰμί; "
                           "glosa was; morfologia V-IAI-3S; classe verb; função vc"),
            QStringLiteral("Estrutura linguística MACULA — 1JN 1:2|grc|καὶ; lema καί; glosa and; "
                           "morfologia CONJ; classe conj"),
            QStringLiteral("Estrutura linguística MACULA — PSA 117:1|hbo|הַֽלְל֣וּ; (haləlû); "
                           "lema הָלַל; glosa praise; morfologia Vpv2mp; função v; quadro "
                           "A0:191170010051; A1:191170010031;; sujeito 191170010051 | אֶת; "
                           "(ʾeṯ-); lema אֵת; glosa (et); morfologia To | שַׁ֝בְּח֗וּ; lema "
                           "שָׁבַח; morfologia Vpv2mp; função v; quadro A0:191170010082; "
                           "A1:191170010062;; sujeito 191170010082 | הוּ; morfologia Sp3ms; "
                           "função o; referente 191170010031"),
            QStringLiteral("Estrutura linguística MACULA — PSA 117:2|hbo|כִּ֥י; (kiy); lema "
                           "כִּי; glosa (dm); morfologia C | גָ֘בַ֤ר; (ḡāḇar); lema גָּבַר; glosa "
                           "it.is.strong; morfologia Vqp3ms; função v; quadro A0:191170020041;"),
        }));
    // Pins the identifier recipe: the "macula.hebrew" prefix, the dataset id and the dotted verse
    // reference. Changing any of them would give already imported verses new ids. The entry covers
    // a single verse, so start and end are equal.
    EXPECT_EQ(
        rows(*writer,
             QStringLiteral("SELECT academic_entry_id, start_book_id, start_chapter, "
                            "start_verse, end_verse FROM academic_entries JOIN "
                            "academic_entry_references USING (academic_entry_id) WHERE "
                            "start_book_id = 'PSA' AND start_verse = 1"),
             5),
        QStringList{BibleAcademicImportUtilities::stableID(
                        QStringLiteral("macula.hebrew"), {datasetB, QStringLiteral("PSA.117.1")}) +
                    QStringLiteral("|PSA|117|1|1")});
}

// MACULA Hebrew's table has no "role" column: the words' roles come from the syntax tree, and
// without a tree the file is refused instead of losing every role.
TEST_F(MACULAImporterTest, AHebrewTableWithoutRolesTakesThemFromItsTreeOrIsRefused)
{
    const QString hebrew = fixture(QStringLiteral("macula/macula-hebrew.PSA117.excerpt.tsv"));
    const QString greek = folder.filePath(QStringLiteral("greek.tsv"));
    writeTestFile(greek, QByteArray(greekHeader) + "\nJHN 1:1!1\ts\t\tἘν\tἐν\t\t\t\t\t\t\t\n");
    // Says "v" while the Greek row above says "s", so the last case can tell which source was
    // used.
    const MACULAImporter::Roles tree = {{QStringLiteral("o191170010011"), QStringLiteral("v")}};
    const struct {
        const char* name;
        QString file;
        Testament testament;
        std::optional<MACULAImporter::Roles> roles;
        // Text to find in the first entry's content when the import succeeds, or the whole error
        // description when it fails.
        QString result;
    } cases[] = {
        {"tree given", hebrew, Testament::hebrew, tree, QStringLiteral("função v")},
        {"no tree", hebrew, Testament::hebrew, std::nullopt,
         QStringLiteral("MACULA import: Coluna role ausente e nenhuma árvore sintática informada: "
                        "macula-hebrew.PSA117.excerpt.tsv.")},
        {"a table with roles keeps its own", greek, Testament::greek, tree,
         QStringLiteral("função s")},
    };
    for (const auto& item : cases) {
        auto writer = openWriter();
        ASSERT_TRUE(writer);
        BibleResult<BibleAcademicImportReport> report =
            build(*writer, [&](BibleAcademicCorpusWriter& w) {
                return MACULAImporter().importFile(item.file, item.testament, datasetA, w,
                                                   item.roles);
            });
        // No case states which outcome it expects, yet the wrong one still fails: an error never
        // equals "função v", and imported content does not contain the refusal message.
        if (report) {
            const QStringList content =
                rows(*writer, QStringLiteral("SELECT content FROM academic_entries LIMIT 1"));
            ASSERT_EQ(content.size(), 1) << item.name;
            EXPECT_TRUE(content.first().contains(item.result)) << item.name;
        } else {
            EXPECT_EQ(report.error().description(), item.result) << item.name;
        }
        // The writer goes first so the database is closed before its file is deleted, and the next
        // case starts from an empty one.
        writer.reset();
        QFile::remove(path());
    }
}

TEST_F(MACULAImporterTest, RowsOfAVerseMustBeAdjacentAndEmptyVersesWriteNothing)
{
    const QString path = folder.filePath(QStringLiteral("rows.tsv"));
    const auto write = [&](const QByteArray& rows) {
        writeTestFile(path, QByteArray(greekHeader) + '\n' + rows);
    };
    // Returns one "title|content" string per entry, with the error description appended last on
    // failure. An empty list therefore means both no entries and no error.
    const auto import = [&]() {
        auto writer = openWriter();
        BibleResult<BibleAcademicImportReport> report =
            build(*writer, [&](BibleAcademicCorpusWriter& w) {
                return MACULAImporter().importFile(path, Testament::greek, datasetA, w);
            });
        QStringList result = rows(*writer,
                                  QStringLiteral("SELECT title, content FROM "
                                                 "academic_entries ORDER BY rowid"),
                                  2);
        if (!report)
            result << report.error().description();
        writer.reset();
        // The local table path hides the fixture's method of the same name, which gives the
        // database file.
        QFile::remove(this->path());
        return result;
    };
    // A Greek file never shows a transliteration, and uses "referent", not "participantref".
    write("MAT 1:1!1\t\t\tα\t\t\t\t\t\tr1\tTRANS\tP1\n\nMAT 1:1!2\t\t\tβ\t\t\t\t\t\t\t\t\n"
          "no ref\t\t\tγ\nMAT 1:2!1\t\t\t\t\t\t\t\t\t\t\t\nMAT 1:3!1\t\t\tδ\n");
    // The blank line does not split MAT 1:1, the row with an unreadable reference is skipped, and
    // MAT 1:2 has only empty cells and so gets no entry. The row for δ stops after its text cell
    // and is still read.
    EXPECT_EQ(
        import(),
        (QStringList{QStringLiteral("Estrutura linguística MACULA — MAT 1:1|α; referente r1 | β"),
                     QStringLiteral("Estrutura linguística MACULA — MAT 1:3|δ")}));
    write("MAT 1:1!1\t\t\tα\nMAT 1:2!1\t\t\tβ\nMAT 1:1!2\t\t\tγ\n");
    const QStringList split = import();
    // Coming back to MAT 1:1 after MAT 1:2 starts a second entry with the same id, which the table
    // rejects. The error is the only item, so the verses written before it were rolled back too.
    ASSERT_EQ(split.size(), 1);
    EXPECT_EQ(split.last(),
              QStringLiteral("step: UNIQUE constraint failed: academic_entries.academic_entry_id"));
    write("MAT 1:1!1\t\t\t" + QByteArray(5000, 'w') + '\n');
    const QStringList bounded = import();
    ASSERT_EQ(bounded.size(), 1);
    // Content is bounded: 5000 letters come back as 4801 characters. The bar in the literal is the
    // column separator of the returned row.
    EXPECT_EQ(bounded.first().size(),
              QStringLiteral("Estrutura linguística MACULA — MAT 1:1|").size() + 4801);
    // A header alone, or rows without a "ref" column, write nothing and are no error.
    write("");
    EXPECT_TRUE(import().isEmpty());
    writeTestFile(path, "text\tlemma\nα\tβ\n");
    EXPECT_TRUE(import().isEmpty());
}

TEST_F(MACULAImporterTest, TheWordTreeIsReadWithoutItsExternalEntities)
{
    const QString secret = folder.filePath(QStringLiteral("secret.txt"));
    writeTestFile(secret, "segredo");
    const QString tree = folder.filePath(QStringLiteral("tree.xml"));
    writeTestFile(tree,
                  "<?xml version=\"1.0\"?>\n<!DOCTYPE chapter [<!ENTITY ext SYSTEM \"file://" +
                      secret.toUtf8() +
                      "\">]>\n<chapter><w xml:id=\"a\" role=\"v\">x</w><w xml:id=\"b\">&ext;"
                      "</w><w xml:id=\"c\" role=\"o\"/></chapter>\n");
    BibleResult<MACULAImporter::Roles> roles = MACULAImporter::lowfatRoles(tree);
    // Either outcome is accepted, reading the tree or refusing it, as long as the other file's
    // text shows up in neither the roles nor the error message.
    if (roles) {
        EXPECT_FALSE(roles.value().values().join(u' ').contains(QLatin1String("segredo")));
        EXPECT_EQ(roles.value().value(QStringLiteral("a")), QStringLiteral("v"));
    } else {
        EXPECT_FALSE(roles.error().description().contains(QLatin1String("segredo")));
    }
}

} // namespace
} // namespace BibleKit
