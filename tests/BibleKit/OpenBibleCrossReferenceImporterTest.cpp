// The OpenBible snapshot importer over small snapshot files written by the tests, inside a real
// cross-reference pack build.
#include "BibleKit/Importing/OpenBibleCrossReferenceImporter.h"
#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Storage/SQLiteStatement.h"

#include "BibleCorpusFixture.h"

#include <QDir>
#include <QTemporaryDir>

namespace BibleKit {
namespace {

// The header carries no line end, so a case can follow it with "\n", "\r\n" or a stray blank. Its
// closing date equals the default version of import() below; the two must change together, or the
// cases meant to reach the rows would stop at the header check.
const QString snapshotHeader =
    QStringLiteral("From Verse\tTo Verse\tVotes\t#www.openbible.info CC-BY 2026-02-23");

// Distinct relationships from Genesis 1:1 to verses 1, 2, ... of Genesis 1.
QString generatedRows(qint64 count)
{
    // A row takes 14 characters before the verse number and 3 after it, so a six-digit verse makes
    // 23, and a reserve of 24 per row spares the loop any reallocation.
    QString text;
    text.reserve(count * 24);
    // Only the target verse changes, which keeps each relationship's id distinct; a repeat would
    // end the import with a UNIQUE failure instead of the completeness refusal. The numbers run
    // far past the real end of Genesis 1, which the importer lets through.
    for (qint64 verse = 1; verse <= count; ++verse)
        text +=
            QStringLiteral("Gen.1.1\tGen.1.") + QString::number(verse) + QStringLiteral("\t1\n");
    return text;
}

// Runs snapshots through a real build: import() writes the text to disk, opens a new pack and
// calls the importer inside the build's callback, and stored() queries that same pack during the
// build or after it. The order of the members matters: the registry is initialised from the
// record, and the writer, declared after the folder, is destroyed before the folder is removed.
class OpenBibleImporterTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    LicenseRecord record = installableRecord(QStringLiteral("test.links"), QStringLiteral("1"));
    LicenseRegistry registry{{record}};
    std::unique_ptr<BibleCrossReferenceCorpusWriter> writer;
    // Read inside the build, after the import, before the build commits or rolls back.
    QString inspection;
    // Filled only when inspection holds a query; otherwise import() leaves it alone.
    QStringList inspected;

    // The snapshot's import in a fresh pack's build; the build's result.
    BibleResult<qint64> import(const QString& snapshot,
                               const QString& version = QStringLiteral("2026-02-23"))
    {
        const QString file = folder.filePath(QStringLiteral("snapshot.txt"));
        writeTestFile(file, snapshot.toUtf8());
        // One test may call import() many times in the same folder; dropping the last pack keeps
        // the rows of one case from counting in the next.
        QFile::remove(folder.filePath(QStringLiteral("pack.sqlite")));
        auto opened = BibleCrossReferenceCorpusWriter::open(
            folder.filePath(QStringLiteral("pack.sqlite")), registry);
        EXPECT_TRUE(opened);
        // Kept in the fixture and not on the stack, because stored() still reads through this
        // writer's database after the build has ended.
        writer = std::move(opened.value());
        const BibleDatasetManifest manifest = manifestOf(record);
        return writer->build(QStringLiteral("v1"), {manifest}, utcSeconds(1790000000),
                             [&](BibleCrossReferenceCorpusWriter& w) -> BibleResult<void> {
                                 auto read = OpenBibleCrossReferenceImporter::importFile(
                                     file, manifest.id(), version, w);
                                 // This has to come before the error check: a small snapshot has
                                 // its rows inserted and is refused afterwards, so returning first
                                 // would leave nothing to inspect.
                                 if (!inspection.isEmpty())
                                     inspected = stored(inspection);
                                 // Handing the error out of the callback is what makes the build
                                 // fail and undo the inserts.
                                 if (!read)
                                     return read.error();
                                 return {};
                             });
    }

    QStringList stored(const QString& sql)
    {
        // Needs an earlier import(), which sets the writer. Only column 0 is read, so a query over
        // several columns has to join them itself. A statement that fails to prepare gives an
        // empty list.
        QStringList result;
        auto statement = SQLiteStatement::prepare(writer->database(), sql);
        while (statement && statement.value().step().value())
            result << statement.value().columnText(0);
        return result;
    }
};

TEST_F(OpenBibleImporterTest, EachBadSnapshotIsRefusedWithItsMessage)
{
    struct Case {
        const char* name;
        QString snapshot;
        QString operation;
        QString message;
    };
    // A well-formed row, placed before a bad one to show that reading gets past it, and used alone
    // to reach the completeness check.
    const QString row = QStringLiteral("Gen.1.1\tJohn.1.1\t5\n");
    const QString incomplete = QStringLiteral("OpenBible completeness");
    const QString headerError =
        QStringLiteral("O snapshot não declara a versão e licença esperadas.");
    // Records are counted over the non-blank lines with the header as 1, so a bad row right after
    // the header is 2 and one after a good row is 3. Reference messages print the book already
    // converted, Jude as JUD. In the second-dash case the first dash ends the start; the rest,
    // John.1.2-John.1.3, splits at its last two dots into book John.1.2-John, chapter 1 and verse
    // 3, and that book prints as JOHN12-JOHN.
    const QList<Case> cases = {
        {"empty", QString(), QStringLiteral("OpenBible header"), headerError},
        {"blank lines only", QStringLiteral("\n\r\n\n"), QStringLiteral("OpenBible header"),
         headerError},
        {"another version",
         QStringLiteral("From Verse\tTo Verse\tVotes\t#www.openbible.info CC-BY 2026-08-24\n"),
         QStringLiteral("OpenBible header"), headerError},
        {"trailing blank", snapshotHeader + QStringLiteral(" \n"),
         QStringLiteral("OpenBible header"), headerError},
        {"no data lines", snapshotHeader + u'\n', incomplete,
         QStringLiteral("Snapshot incompleto: somente 0 relações.")},
        // Blank lines before the header and between rows shift no record number.
        {"two fields",
         QStringLiteral("\n\n") + snapshotHeader + QStringLiteral("\n") + row +
             QStringLiteral("\n\nGen.1.2\tJohn.1.2\n"),
         QStringLiteral("OpenBible row"), QStringLiteral("Linha inválida no registro 3.")},
        {"trailing tab", snapshotHeader + u'\n' + QStringLiteral("Gen.1.1\tJohn.1.1\t5\t\n"),
         QStringLiteral("OpenBible row"), QStringLiteral("Linha inválida no registro 2.")},
        {"votes with a blank", snapshotHeader + u'\n' + QStringLiteral("Gen.1.1\tJohn.1.1\t 5\n"),
         QStringLiteral("OpenBible row"), QStringLiteral("Linha inválida no registro 2.")},
        {"votes with a fraction",
         snapshotHeader + u'\n' + QStringLiteral("Gen.1.1\tJohn.1.1\t1.5\n"),
         QStringLiteral("OpenBible row"), QStringLiteral("Linha inválida no registro 2.")},
        {"unreadable source", snapshotHeader + u'\n' + QStringLiteral("Gen1\tJohn.1.1\t5\n"),
         QStringLiteral("OpenBible row"), QStringLiteral("Linha inválida no registro 2.")},
        // The second dash stays in the end, whose book then names none of the canon.
        {"second dash",
         snapshotHeader + u'\n' + QStringLiteral("Gen.1.1\tJohn.1.1-John.1.2-John.1.3\t5\n"),
         QStringLiteral("OpenBible reference"),
         QStringLiteral("Referência fora do cânon suportado: JOHN12-JOHN 1:3.")},
        {"chapter 0", snapshotHeader + u'\n' + QStringLiteral("Gen.0.1\tJohn.1.1\t5\n"),
         QStringLiteral("OpenBible reference"),
         QStringLiteral("Referência fora do cânon suportado: GEN 0:1.")},
        {"chapter past the book", snapshotHeader + u'\n' + QStringLiteral("Gen.1.1\tJude.2.1\t5\n"),
         QStringLiteral("OpenBible reference"),
         QStringLiteral("Referência fora do cânon suportado: JUD 2:1.")},
        {"verse 0 in a range end",
         snapshotHeader + u'\n' + QStringLiteral("Gen.1.1\tJohn.1.1-John.1.0\t5\n"),
         QStringLiteral("OpenBible reference"),
         QStringLiteral("Referência fora do cânon suportado: JHN 1:0.")},
        {"outside the canon", snapshotHeader + u'\n' + QStringLiteral("Tob.1.1\tJohn.1.1\t5\n"),
         QStringLiteral("OpenBible reference"),
         QStringLiteral("Referência fora do cânon suportado: TOB 1:1.")},
        // The votes do not enter the id.
        {"one relationship twice",
         snapshotHeader + u'\n' + row + QStringLiteral("Gen.1.1\tJohn.1.1\t-4\n"),
         QStringLiteral("step"),
         QStringLiteral("UNIQUE constraint failed: cross_references.cross_reference_id")},
        {"small but readable", snapshotHeader + u'\n' + row, incomplete,
         QStringLiteral("Snapshot incompleto: somente 1 relações.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectStoreError(import(c.snapshot), c.operation, c.message);
        // The build rolled back whatever the import had inserted.
        EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM cross_references")),
                  QStringList(QStringLiteral("0")));
    }
}

// What a small snapshot inserted, read before its completeness refusal rolls it back.
TEST_F(OpenBibleImporterTest, RangesVotesLineEndsAndBookSpellingsReadAsTheSnapshotMeansThem)
{
    // In SQL, joining text with NULL gives NULL, so one IFNULL around the whole end leaves nothing
    // after the dash for a single verse. Each row has its own source verse, which makes the order
    // of the result certain.
    inspection = QStringLiteral(
        "SELECT source_verse || ' ' || target_start_book_id || ' ' || target_start_chapter || "
        "':' || target_start_verse || '-' || IFNULL(target_end_book_id || ' ' || "
        "target_end_chapter || ':' || target_end_verse, '') || ' ' || votes || ' ' || "
        "cross_reference_id FROM cross_references ORDER BY source_verse");
    // In turn: a true range, a range whose ends are equal, a dash with no end, a long book
    // spelling and a short one. The votes cover zero, a plus sign and negative numbers.
    const QString rows = QStringLiteral("Gen.1.1\tJohn.1.1-John.1.3\t12\r\n"
                                        "Gen.1.2\tJohn.1.5-John.1.5\t0\r\n"
                                        "Gen.1.3\tJohn.1.7-\t+4\r\n"
                                        "Genesis.1.4\tPs.150.1\t-3\r\n"
                                        "Gn.1.5\tPs.119.999\t-1\r\n");
    expectStoreError(import(snapshotHeader + QStringLiteral("\r\n") + rows),
                     QStringLiteral("OpenBible completeness"),
                     QStringLiteral("Snapshot incompleto: somente 5 relações."));
    // The id hashes the canonical references, whatever the book's spelling; a single verse
    // stands for its own end.
    const auto id = [](const char* joined) {
        // The id is the fixed prefix and the first 24 of the digest's 64 hex digits.
        return QStringLiteral("openbible.cross-reference.") +
               SHA256Checksum::digest(QByteArray(joined)).left(24);
    };
    // Equal ends and a missing end are both stored without an end, yet their ids repeat the start
    // as the end. Psalm 119:999 is kept: the verse is not checked against the chapter's length.
    EXPECT_EQ(inspected,
              QStringList(
                  {QStringLiteral("1 JHN 1:1-JHN 1:3 12 ") + id("GEN.1.1|JHN.1.1|JHN.1.3"),
                   QStringLiteral("2 JHN 1:5- 0 ") + id("GEN.1.2|JHN.1.5|JHN.1.5"),
                   QStringLiteral("3 JHN 1:7- 4 ") + id("GEN.1.3|JHN.1.7|JHN.1.7"),
                   QStringLiteral("4 PSA 150:1- -3 ") + id("GEN.1.4|PSA.150.1|PSA.150.1"),
                   QStringLiteral("5 PSA 119:999- -1 ") + id("GEN.1.5|PSA.119.999|PSA.119.999")}));
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM cross_references")),
              QStringList(QStringLiteral("0")));
}

TEST_F(OpenBibleImporterTest, ExactlyThreeHundredThousandRelationshipsAreTooFew)
{
    // The limit itself is refused, so a snapshot needs at least 300001 relationships to pass. This
    // pins the comparison at its edge.
    expectStoreError(import(snapshotHeader + u'\n' + generatedRows(300000)),
                     QStringLiteral("OpenBible completeness"),
                     QStringLiteral("Snapshot incompleto: somente 300000 relações."));
}

} // namespace
} // namespace BibleKit
