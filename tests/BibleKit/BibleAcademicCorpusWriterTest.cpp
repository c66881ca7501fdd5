/*
 * Takes the corpus writer through its whole life on a real SQLite file: open, build, validate,
 * optimize, close. A build receives the pack version, the manifests and the build instant, then
 * calls a body that inserts entries; its report counts what was stored, and the whole build is
 * kept or undone together. The tests read tables directly and also alter the file behind the
 * writer's back to see what validate and open refuse. The last test hands a finished file and its
 * reported counts to the pack installer's validator.
 */
#include "BibleAcademicWriterFixture.h"

#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Storage/BibleAcademicPackInstaller.h"

namespace BibleKit {
namespace {

// Makes a span of a single verse by using one reference as both start and end. Nothing is
// range-checked here, which lets a later case pass verse 0 down to the database.
BibleReferenceSpan verse(const char* book, qint64 chapter, qint64 number)
{
    const BibleReference reference(QString::fromLatin1(book), chapter, number);
    return BibleReferenceSpan(reference, reference);
}

TEST(BibleAcademicImportReportTest, EncodesItsThreeCountsAndDecodesOnlyWithAllOfThem)
{
    // The values are, in order, entries, reference links and entries per dataset: 3 entries with 5
    // links, all 3 from "a@1". The encoded keys come out in alphabetical order, so the map is
    // printed first.
    const BibleAcademicImportReport report{3, 5, {{QStringLiteral("a@1"), 3}}};
    EXPECT_EQ(
        report.compactJson(),
        QStringLiteral(
            R"({"entriesByDataset":{"a@1":3},"importedEntries":3,"importedReferenceLinks":5})"));
    EXPECT_EQ(fromJsonText<BibleAcademicImportReport>(report.compactJson().toUtf8()).value(),
              report);
    // Both totals are present and only the per-dataset map is missing; that is enough to refuse
    // the text instead of reading an empty map.
    EXPECT_FALSE(fromJsonText<BibleAcademicImportReport>(
        R"({"importedEntries":3,"importedReferenceLinks":5})"));
}

TEST_F(BibleAcademicWriterTest, BuildRecordsTheRunTheDatasetsAndTheEntriesAtTheBuildInstant)
{
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    // Three spans here and none on the second entry give the 3 reference links expected below. The
    // middle span carries a subverse "a", which the reference table has no column for.
    BibleAcademicEntry spanned =
        entry(QStringLiteral("e1"),
              {verse("JHN", 3, 16),
               BibleReferenceSpan(BibleReference(QStringLiteral("ROM"), 5, 8, QStringLiteral("a")),
                                  BibleReference(QStringLiteral("ROM"), 5, 9)),
               verse("1JN", 4, 9)});
    spanned.lemma = QStringLiteral("ἀγαπάω");
    spanned.strongNumber = QStringLiteral("G0025");
    BibleAcademicEntry other = entry(QStringLiteral("e2"));
    // An entry must carry the provenance of the dataset it is inserted under. The helper's default
    // fits datasetA, so an entry meant for datasetB needs this replaced or the insert is refused.
    other.provenance = manifestOf(recordB).provenance();
    BibleResult<BibleAcademicImportReport> report =
        build(*writer, [&](BibleAcademicCorpusWriter& w) {
            // The body hands back the first failure at once, since the build judges the body by
            // the result it returns.
            if (BibleResult<void> first = w.insert(spanned, datasetA); !first)
                return first;
            return w.insert(other, datasetB);
        });
    ASSERT_TRUE(report) << describe(report.error());
    EXPECT_EQ(report.value(), (BibleAcademicImportReport{2, 3, {{datasetA, 1}, {datasetB, 1}}}));
    // The run id is the pack version with "academic." in front, so "v1" becomes "academic.v1".
    // Start and completion are the same instant because both come from the build argument and not
    // from the clock, which keeps the stored times repeatable.
    EXPECT_EQ(
        rows(*writer,
             QStringLiteral("SELECT import_run_id, pack_version, started_at, completed_at, "
                            "status, imported_entries, imported_reference_links FROM "
                            "import_runs"),
             7),
        QStringList{QStringLiteral("academic.v1|v1|1790000000.0|1790000000.0|completed|2|3")});
    // Two datasets under one licence share its row; each dataset row is installed at the build
    // instant and active.
    EXPECT_EQ(
        rows(*writer, QStringLiteral("SELECT license_record_id FROM licenses")),
        QStringList{QStringLiteral("CC-BY-4.0|https://creativecommons.org/licenses/by/4.0/")});
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT dataset_version_id, installed_at, is_active, policy FROM "
                                  "dataset_versions ORDER BY 1"),
                   4),
              (QStringList{QStringLiteral("test.a@1|1790000000.0|1|bundledAllowed"),
                           QStringLiteral("test.b@1|1790000000.0|1|bundledAllowed")}));
    // A lemma or Strong number that was not set is stored as NULL, not as empty text.
    EXPECT_EQ(rows(*writer,
                   QStringLiteral("SELECT academic_entry_id, kind, lemma, strong_number, "
                                  "dataset_version_id FROM academic_entries ORDER BY 1"),
                   5),
              (QStringList{QStringLiteral("e1|test-kind|ἀγαπάω|G0025|test.a@1"),
                           QStringLiteral("e2|test-kind|NULL|NULL|test.b@1")}));
    // Spans in the entry's order, the subverse dropped.
    EXPECT_EQ(
        rows(*writer,
             QStringLiteral("SELECT association_index, start_book_id, start_chapter, "
                            "start_verse, end_book_id, end_chapter, end_verse FROM "
                            "academic_entry_references ORDER BY 1"),
             7),
        (QStringList{QStringLiteral("0|JHN|3|16|JHN|3|16"), QStringLiteral("1|ROM|5|8|ROM|5|9"),
                     QStringLiteral("2|1JN|4|9|1JN|4|9")}));
    EXPECT_TRUE(writer->validate());
}

TEST_F(BibleAcademicWriterTest, AnEmptyPackCommitsItsRunAndKnowsNoDataset)
{
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    // Calls build directly in order to pass an empty manifest list, so no dataset is known while
    // the body runs.
    BibleResult<BibleAcademicImportReport> report = writer->build(
        QStringLiteral("v0"), {}, utcSeconds(1790000000), [&](BibleAcademicCorpusWriter& w) {
            expectStoreError(w.provenance(datasetA), QStringLiteral("academic provenance"),
                             QStringLiteral("Dataset não registrado: test.a@1."));
            // An unknown dataset shows up on insert as differing provenance, while asking for its
            // provenance names it as not registered. The body drops this failure and returns
            // success, so the run is still committed, with 0 entries: a refused insert ends a
            // build only when the body passes the error on.
            expectStoreError(w.insert(entry(QStringLiteral("e1")), datasetA),
                             QStringLiteral("academic insert"),
                             QStringLiteral("Proveniência divergente: e1."));
            return BibleResult<void>();
        });
    ASSERT_TRUE(report);
    EXPECT_EQ(report.value(), BibleAcademicImportReport());
    EXPECT_EQ(rows(*writer, QStringLiteral("SELECT status, imported_entries FROM import_runs"), 2),
              QStringList{QStringLiteral("completed|0")});
}

// Two versions of one dataset would always be refused by the pack's validator, so the build
// refuses them as it refuses one version given twice, before anything is written.
TEST_F(BibleAcademicWriterTest, ManifestsTheBuildCannotAdmitLeaveTheFileAsItWas)
{
    // Same dataset and version as recordB, with only the policy changed, so the policy is what the
    // "remote only" case turns on.
    LicenseRecord remote = recordB;
    remote.policy = LicensePolicy::remoteOnly;
    // In each case the first manifest is acceptable on its own and the second causes the refusal,
    // so a build that wrote manifests as it went would leave traces of the first.
    const struct {
        const char* name;
        LicenseRegistry registry;
        QList<BibleDatasetManifest> manifests;
        QString error;
    } cases[] = {
        {"same version twice",
         registry,
         {manifestOf(recordA), manifestOf(recordA)},
         QStringLiteral("academic manifest: Dataset duplicado.")},
        {"two versions of one dataset",
         registry,
         {manifestOf(recordA), manifestOf(recordA2)},
         QStringLiteral("academic manifest: Dataset duplicado.")},
        {"remote only",
         LicenseRegistry({recordA, remote}),
         {manifestOf(recordA), manifestOf(remote)},
         QStringLiteral("Dataset bloqueado: test.b.")},
    };
    for (const auto& refused : cases) {
        {
            // The inner scope closes this writer before the file is opened again. It leaves a
            // finished pack with one entry, giving the refused build something to damage.
            auto first = openWriter();
            ASSERT_TRUE(first);
            ASSERT_TRUE(build(*first, [&](BibleAcademicCorpusWriter& w) {
                return w.insert(entry(QStringLiteral("kept")), datasetA);
            }));
            ASSERT_TRUE(first->optimize());
        }
        BibleResult<std::unique_ptr<BibleAcademicCorpusWriter>> writer =
            BibleAcademicCorpusWriter::open(path(), refused.registry);
        ASSERT_TRUE(writer);
        // Taken after opening, so the comparison at the end covers the refused build and the
        // closing, not the opening.
        const QString before = SHA256Checksum::digest(path()).value();
        // Shows that the refusal comes before the body is called, not merely that its inserts were
        // undone.
        bool bodyRan = false;
        BibleResult<BibleAcademicImportReport> report =
            writer.value()->build(QStringLiteral("v2"), refused.manifests, utcSeconds(1790000000),
                                  [&](BibleAcademicCorpusWriter&) {
                                      bodyRan = true;
                                      return BibleResult<void>();
                                  });
        ASSERT_FALSE(report) << refused.name;
        EXPECT_EQ(report.error().description(), refused.error) << refused.name;
        EXPECT_FALSE(bodyRan) << refused.name;
        // The earlier run is still the only one; "academic.v2" was never recorded.
        EXPECT_EQ(rows(*writer.value(), QStringLiteral("SELECT import_run_id FROM import_runs")),
                  QStringList{QStringLiteral("academic.v1")})
            << refused.name;
        // The writer is closed before hashing because the digest covers the main file alone, and
        // an open connection may still hold changes in a separate log.
        writer.value().reset();
        EXPECT_EQ(SHA256Checksum::digest(path()).value(), before) << refused.name;
        QFile::remove(path());
    }
}

TEST_F(BibleAcademicWriterTest, AFailureInsideTheBuildRollsEveryRowBack)
{
    // The dataset is still the one behind datasetA, but the source version is now 2 while the
    // registered one is 1, and that single field is enough for a refusal.
    BibleAcademicEntry otherVersion = entry(QStringLiteral("e2"));
    otherVersion.provenance.sourceVersion = QStringLiteral("2");
    const struct {
        const char* name;
        BibleAcademicCorpusWriter::Body body;
        QString error;
    } cases[] = {
        {"second entry with one id",
         [&](BibleAcademicCorpusWriter& w) {
             // The first insert succeeds, so there is a stored entry for the rollback to remove
             // when the second one hits the primary key.
             if (BibleResult<void> first = w.insert(entry(QStringLiteral("e1")), datasetA); !first)
                 return first;
             return w.insert(entry(QStringLiteral("e1")), datasetA);
         },
         QStringLiteral("step: UNIQUE constraint failed: academic_entries.academic_entry_id")},
        {"provenance of another version",
         [&](BibleAcademicCorpusWriter& w) { return w.insert(otherVersion, datasetA); },
         QStringLiteral("academic insert: Proveniência divergente: e2.")},
        {"verse 0",
         [&](BibleAcademicCorpusWriter& w) {
             // Verse numbers start at 1. The value 0 gets as far as the table, whose CHECK on
             // start_verse refuses it.
             return w.insert(entry(QStringLiteral("e3"), {verse("JHN", 3, 0)}), datasetA);
         },
         QStringLiteral("step: CHECK constraint failed: start_verse > 0")},
        {"the body's own error",
         [](BibleAcademicCorpusWriter&) {
             // An error that has nothing to do with the database must come back from build
             // unchanged, and it undoes the build just the same.
             return BibleResult<void>(
                 BibleError::file(QStringLiteral("notas.tsv"), QStringLiteral("falhou")));
         },
         BibleError::file(QStringLiteral("notas.tsv"), QStringLiteral("falhou")).description()},
    };
    // The file is not removed between cases. A row left behind by one case would therefore show up
    // in the counts of the next.
    for (const auto& failing : cases) {
        auto writer = openWriter();
        ASSERT_TRUE(writer);
        BibleResult<BibleAcademicImportReport> report = build(*writer, failing.body);
        ASSERT_FALSE(report) << failing.name;
        EXPECT_EQ(report.error().description(), failing.error) << failing.name;
        // The run, licence and dataset tables must be empty as well as the entry tables: a failed
        // build leaves no record of having been tried.
        for (const char* table : {"import_runs", "licenses", "dataset_versions", "academic_entries",
                                  "academic_entry_references"})
            EXPECT_EQ(
                rows(*writer, QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))),
                QStringList{QStringLiteral("0")})
                << failing.name << " " << table;
        // The schema belongs to opening, not to the build, so its version 1 and its empty tables
        // outlast the rollback.
        EXPECT_EQ(rows(*writer, QStringLiteral("PRAGMA user_version")),
                  QStringList{QStringLiteral("1")});
    }
}

// The damage piles up step by step and is never repaired, which also fixes the order of the
// checks: schema version first, then entries, then references.
TEST_F(BibleAcademicWriterTest, ValidateComparesTheFileWithWhatTheBuildWrote)
{
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    ASSERT_TRUE(build(*writer, [&](BibleAcademicCorpusWriter& w) {
        return w.insert(entry(QStringLiteral("e1"), {verse("GEN", 1, 1)}), datasetA);
    }));
    ASSERT_TRUE(writer->validate());
    // Written past the writer, so its own tally stays at 1 link while the table now holds 2.
    ASSERT_TRUE(writer->database().execute(QStringLiteral(
        "INSERT INTO academic_entry_references VALUES ('e1', 1, 'GEN', 1, 2, 'GEN', 1, 2);")));
    expectStoreError(writer->validate(), QStringLiteral("academic count"),
                     QStringLiteral("Contagem de referências divergente."));
    // Now both counts are off, 2 entries against 1 as well as the extra link, and the entry count
    // is the one reported.
    ASSERT_TRUE(writer->database().execute(QStringLiteral(
        "INSERT INTO academic_entries VALUES ('e9', 'k', 't', 'c', 'pt', NULL, NULL, 'test.a@1');")));
    expectStoreError(writer->validate(), QStringLiteral("academic count"),
                     QStringLiteral("Contagem de entradas divergente."));
    // Both counts are still wrong here, yet the unsupported version is what validate names.
    ASSERT_TRUE(writer->database().execute(QStringLiteral("PRAGMA user_version = 2;")));
    BibleResult<void> newer = writer->validate();
    ASSERT_FALSE(newer);
    EXPECT_EQ(newer.error().description(), QStringLiteral("Esquema bíblico não suportado: 2."));
}

TEST_F(BibleAcademicWriterTest, ANewerSchemaIsRefusedOnOpeningAndNothingIsCreated)
{
    {
        // Prepares a file that holds nothing but a schema version of 2. The scope closes this
        // connection before the writer tries to open the same path.
        BibleResult<std::unique_ptr<SQLiteDatabase>> database = SQLiteDatabase::open(path(), false);
        ASSERT_TRUE(database);
        ASSERT_TRUE(database.value()->setUserVersion(2));
    }
    BibleResult<std::unique_ptr<BibleAcademicCorpusWriter>> writer =
        BibleAcademicCorpusWriter::open(path(), registry);
    ASSERT_FALSE(writer);
    EXPECT_EQ(writer.error().description(), QStringLiteral("Esquema bíblico não suportado: 2."));
    // Opened through the plain database class, because the writer refuses this version and could
    // not be used to look inside.
    BibleResult<std::unique_ptr<SQLiteDatabase>> database = SQLiteDatabase::open(path(), true);
    ASSERT_TRUE(database);
    // No table at all may exist: the version has to be checked before the schema is created, or a
    // newer file would be given this version's tables.
    EXPECT_TRUE(queryRows(*database.value(),
                          QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))
                    .isEmpty());
}

// What the build reports is what the pack's manifest declares, and the program's validator
// accepts the compacted file with it.
TEST_F(BibleAcademicWriterTest, ABuiltPackPassesTheProgramsValidatorWithItsReportedCounts)
{
    auto writer = openWriter();
    ASSERT_TRUE(writer);
    BibleAcademicEntry other = entry(QStringLiteral("e2"));
    other.provenance = manifestOf(recordB).provenance();
    // Two entries with two links in total, both links on "e1". An entry without any reference is
    // counted and accepted too.
    BibleResult<BibleAcademicImportReport> report =
        build(*writer, [&](BibleAcademicCorpusWriter& w) {
            if (BibleResult<void> first = w.insert(
                    entry(QStringLiteral("e1"), {verse("JHN", 3, 16), verse("JHN", 3, 17)}),
                    datasetA);
                !first)
                return first;
            return w.insert(other, datasetB);
        });
    ASSERT_TRUE(report);
    ASSERT_TRUE(writer->validate());
    // The order matters: compact, close, then hash. Compacting rewrites the file, so a digest
    // taken earlier would no longer match the one the manifest declares.
    ASSERT_TRUE(writer->optimize());
    writer.reset();
    // With no write-ahead log left beside it, the single file holds the whole pack and can be
    // hashed and moved on its own.
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral("-wal")));
    // The counts are taken from the report instead of being written out, so a tally that strays
    // from the stored rows would make the validator refuse the pack. The two manifests are those
    // of the datasets the entries were inserted under.
    const BibleAcademicPackManifest manifest(
        QStringLiteral("velmo-bible-academic"), QStringLiteral("v1"), 1, utcSeconds(1790000000),
        SHA256Checksum::digest(path()).value(), {manifestOf(recordA), manifestOf(recordB)},
        report.value().importedEntries, report.value().importedReferenceLinks,
        report.value().entriesByDataset);
    BibleResult<void> accepted =
        BibleAcademicPackInstaller::validateDatabase(path(), manifest, registry, true);
    EXPECT_TRUE(accepted) << describe(accepted.error());
}

} // namespace
} // namespace BibleKit
