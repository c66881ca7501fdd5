// The cross-reference pack writer on a real file: what a build records, what it refuses before
// it writes anything, and what a failed build leaves.
#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Storage/BibleCrossReferenceCorpusWriter.h"
#include "BibleKit/Storage/SQLiteStatement.h"

#include "BibleCorpusFixture.h"

#include <QDir>
#include <QTemporaryDir>

namespace BibleKit {
namespace {

// Writers opened within one test share one path, so a later writer meets the file that an earlier
// one left.
class BibleCrossReferenceWriterTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // first and second are two versions of one dataset, while other is a separate dataset; the
    // duplicate test depends on that split. All three must stay declared before the registry,
    // because members are initialised in that order and it is built from them.
    LicenseRecord first = installableRecord(QStringLiteral("test.links"), QStringLiteral("1"));
    LicenseRecord second = installableRecord(QStringLiteral("test.links"), QStringLiteral("2"));
    LicenseRecord other = installableRecord(QStringLiteral("test.more"), QStringLiteral("1"));
    LicenseRegistry registry{{first, second, other}};
    QString path() const { return folder.filePath(QStringLiteral("links.sqlite")); }

    // Returns null when opening fails. A fatal assertion cannot be used in a function that returns
    // a value, so the failure is recorded here and each caller stops on its own ASSERT_TRUE.
    std::unique_ptr<BibleCrossReferenceCorpusWriter> openWriter()
    {
        auto writer = BibleCrossReferenceCorpusWriter::open(path(), registry);
        EXPECT_TRUE(writer) << describe(writer.error());
        return writer ? std::move(writer.value()) : nullptr;
    }

    // Makes the body that build runs to fill the pack. The lambda holds copies of its arguments,
    // because it is called after this function has returned. It stops at the first insert that
    // fails and hands that error back to the build.
    static BibleCrossReferenceCorpusWriter::Body inserting(QList<BibleCrossReference> references,
                                                           const QString& datasetVersionID)
    {
        return [=](BibleCrossReferenceCorpusWriter& writer) -> BibleResult<void> {
            for (const BibleCrossReference& reference : references) {
                if (BibleResult<void> inserted = writer.insert(reference, datasetVersionID);
                    !inserted)
                    return inserted;
            }
            return {};
        };
    }

    // Runs a query on the writer's own database and gives each row as one string, its columns
    // joined by a bar. NULL is spelled out, so a test can tell it from an empty text. A failed
    // prepare is reported and gives an empty list; a failed step ends the list just as the last
    // row does.
    static QStringList rows(BibleCrossReferenceCorpusWriter& writer, const QString& sql,
                            int columns = 1)
    {
        auto statement = SQLiteStatement::prepare(writer.database(), sql);
        EXPECT_TRUE(statement) << describe(statement.error());
        QStringList result;
        while (statement) {
            BibleResult<bool> row = statement.value().step();
            if (!row || !row.value())
                break;
            QStringList values;
            for (int c = 0; c < columns; ++c)
                values << (statement.value().columnIsNull(c) ? QStringLiteral("NULL")
                                                             : statement.value().columnText(c));
            result << values.join(u'|');
        }
        return result;
    }
};

// The source is JHN 3:16 in each link, so tests vary only the ID, the target, its end and the
// votes.
BibleCrossReference relationship(const QString& id, const BibleReference& target,
                                 std::optional<BibleReference> end = std::nullopt, qint64 votes = 3)
{
    return BibleCrossReference(id, BibleReference(QStringLiteral("JHN"), 3, 16), target,
                               std::move(end), votes, sampleProvenance());
}

TEST_F(BibleCrossReferenceWriterTest, ABuildRecordsItsRunDatasetsAndRelationships)
{
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    // Two datasets are registered but both links name the first, so a dataset that owns no link is
    // accepted.
    const QList<BibleDatasetManifest> manifests = {manifestOf(first), manifestOf(other)};
    BibleResult<qint64> built = writer->build(
        QStringLiteral("v1"), manifests, utcSeconds(1790000000),
        inserting(
            {relationship(QStringLiteral("a"), BibleReference(QStringLiteral("ROM"), 5, 8)),
             relationship(QStringLiteral("b"), BibleReference(QStringLiteral("1JN"), 4, 9),
                          BibleReference(QStringLiteral("1JN"), 4, 10, QStringLiteral("a")), -2)},
            manifests.first().id()));
    ASSERT_TRUE(built) << describe(built.error());
    // The build answers with the number of links inserted, the same 2 that its run row stores as
    // imported_relationships.
    EXPECT_EQ(built.value(), 2);
    ASSERT_TRUE(writer->validate());
    // No end stores three NULLs; an end stores all three, without its subverse.
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT cross_reference_id, source_book_id, source_chapter, "
                                  "source_verse, target_start_book_id, target_start_chapter, "
                                  "target_start_verse, target_end_book_id, target_end_chapter, "
                                  "target_end_verse, votes, dataset_version_id FROM "
                                  "cross_references ORDER BY 1"),
                   12),
              QStringList({QStringLiteral("a|JHN|3|16|ROM|5|8|NULL|NULL|NULL|3|test.links@1"),
                           QStringLiteral("b|JHN|3|16|1JN|4|9|1JN|4|10|-2|test.links@1")}));
    // The run starts, ends and installs at the build instant; one licence row for two datasets.
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT import_run_id, pack_version, started_at, completed_at, "
                                  "status, imported_relationships FROM import_runs"),
                   6),
              QStringList(
                  QStringLiteral("cross-references.v1|v1|1790000000.0|1790000000.0|completed|2")));
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT installed_at, policy, is_active FROM "
                                  "dataset_versions ORDER BY dataset_version_id"),
                   3),
              QStringList({QStringLiteral("1790000000.0|bundledAllowed|1"),
                           QStringLiteral("1790000000.0|bundledAllowed|1")}));
    EXPECT_EQ(rows(*writer, QStringLiteral("SELECT COUNT(*) FROM licenses")),
              QStringList(QStringLiteral("1")));
    // Provenance is looked up by the full ID, name and version together. An unknown ID is a store
    // error, not an empty result.
    BibleResult<SourceProvenance> provenance = writer->provenance(manifests.first().id());
    ASSERT_TRUE(provenance);
    EXPECT_EQ(provenance.value(), manifests.first().provenance());
    expectStoreError(writer->provenance(QStringLiteral("x@1")), QStringLiteral("provenance"),
                     QStringLiteral("Dataset não registrado: x@1."));
    ASSERT_TRUE(writer->optimize());
    // With no write-ahead log left beside it, the one file holds all the data of the pack.
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral("-wal")));
}

// Two versions of one dataset in one pack would build and then always be refused by the pack's
// validator, so the build refuses them as it refuses one version given twice.
TEST_F(BibleCrossReferenceWriterTest, ADatasetGivenTwiceIsRefusedBeforeAnythingIsWritten)
{
    // The second pair has the IDs test.links@1 and test.links@2, which differ, so a check on the
    // full ID alone would let it through.
    const QList<QList<BibleDatasetManifest>> cases = {
        {manifestOf(first), manifestOf(first)},
        {manifestOf(first), manifestOf(second)},
    };
    for (const QList<BibleDatasetManifest>& manifests : cases) {
        SCOPED_TRACE(manifests.last().id().toStdString());
        auto writer = openWriter();
        ASSERT_TRUE(writer);
        // Taken after opening, when the schema is already in the file, so an equal digest later
        // shows that the refused build changed no byte. The second case opens the same file again.
        const QString before = SHA256Checksum::digest(path()).value();
        BibleResult<qint64> built =
            writer->build(QStringLiteral("v1"), manifests, utcSeconds(1790000000),
                          inserting({}, manifests.first().id()));
        expectStoreError(built, QStringLiteral("manifest"),
                         QStringLiteral("Dataset duplicado no pacote de evidências."));
        EXPECT_EQ(SHA256Checksum::digest(path()).value(), before);
        EXPECT_EQ(rows(*writer, QStringLiteral("SELECT COUNT(*) FROM import_runs")),
                  QStringList(QStringLiteral("0")));
    }
}

TEST_F(BibleCrossReferenceWriterTest, AFailedBuildRollsBackAndKeepsItsCount)
{
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    const BibleDatasetManifest manifest = manifestOf(first);
    const BibleReference target(QStringLiteral("ROM"), 5, 8);
    // The second row repeats the first one's id.
    BibleResult<qint64> built =
        writer->build(QStringLiteral("v1"), {manifest}, utcSeconds(1790000000),
                      inserting({relationship(QStringLiteral("a"), target),
                                 relationship(QStringLiteral("a"), target)},
                                manifest.id()));
    ASSERT_FALSE(built);
    // The repeated ID is found only when the insert runs, so the error comes from that step and
    // not from a check made beforehand.
    EXPECT_EQ(built.error().storeError()->operation, QStringLiteral("step"));
    // The first insert succeeded and was counted. The rollback removes its row but leaves the
    // count, so the writer says 1 while the table is empty.
    EXPECT_EQ(writer->importedRelationships(), 1);
    // One sum over three tables: it is zero only if links, runs and dataset versions are all gone.
    EXPECT_EQ(rows(*writer, QStringLiteral("SELECT (SELECT COUNT(*) FROM cross_references) + "
                                           "(SELECT COUNT(*) FROM import_runs) + (SELECT "
                                           "COUNT(*) FROM dataset_versions)")),
              QStringList(QStringLiteral("0")));
    // Validation sets the kept count, 1, against the 0 rows in the file.
    expectStoreError(writer->validate(), QStringLiteral("cross-reference count"),
                     QStringLiteral("Contagem importada divergente."));
    // A build without manifests writes only its run; a row then has no dataset version.
    BibleResult<qint64> empty =
        writer->build(QStringLiteral("v2"), {}, utcSeconds(1790000000),
                      inserting({relationship(QStringLiteral("c"), target)}, manifest.id()));
    // The manifest's dataset version was rolled back with the first build, so the link's ID names
    // nothing stored.
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.error().storeError()->operation, QStringLiteral("step"));
}

TEST_F(BibleCrossReferenceWriterTest, TheSchemaRefusesAPartialTargetEndAndANewerFile)
{
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    // A build without links still registers test.links@1, so the insert below cannot fail for want
    // of its dataset. What is left to refuse is an end with a book and a chapter but no verse.
    ASSERT_TRUE(writer->build(QStringLiteral("v1"), {manifestOf(first)}, utcSeconds(1790000000),
                              inserting({}, QString())));
    EXPECT_FALSE(writer->database().execute(QStringLiteral(
        "INSERT INTO cross_references VALUES ('x', 'JHN', 3, 16, 'ROM', 5, 8, 'ROM', 5, NULL, 1, "
        "'test.links@1');")));
    // The version number is kept in the file itself. The writer is closed before the file is
    // opened again, and the open then fails with an error that names version 2.
    ASSERT_TRUE(writer->database().setUserVersion(2));
    writer.reset();
    auto newer = BibleCrossReferenceCorpusWriter::open(path(), registry);
    ASSERT_FALSE(newer);
    EXPECT_EQ(newer.error().description(), QStringLiteral("Esquema bíblico não suportado: 2."));
}

} // namespace
} // namespace BibleKit
