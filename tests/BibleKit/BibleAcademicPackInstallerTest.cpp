/*
 * Builds a small academic pack as a SQLite file, describes it in a manifest, and checks that the
 * installer accepts the matching pair and refuses altered ones. The setup makes the good pair; a
 * refusal case then edits a copy of the manifest, puts something wrong around the file, or writes
 * another database with extra SQL. In the SQL cases the manifest is made after the change, so the
 * digest agrees and the content checks are reached. Store errors are compared by operation and
 * exact message, so rewording one in the installer breaks these tests.
 */
#include "BibleKit/Storage/BibleAcademicPackInstaller.h"
#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Storage/BibleAcademicSQLiteSchema.h"

#include "BibleCorpusFixture.h"

#include <QDir>

namespace BibleKit {
namespace {

const QString academicPackID = QStringLiteral("velmo-bible-academic");

// GoogleTest constructs a new fixture for each test, so edits to the manifest, the files or the
// case counter do not leak from one test into the next.
class BibleAcademicPackInstallerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Must come before the loop: the manifests and, later, the provenance rows are both
        // derived from these records, which is why their metadata agrees.
        registry =
            LicenseRegistry({installableRecord(QStringLiteral("ubs.greek"), QStringLiteral("1")),
                             installableRecord(QStringLiteral("aquifer"), QStringLiteral("1"))});
        for (const LicenseRecord& record : registry.reviewedRecords())
            datasets.append(manifestOf(record));
        seedPath = folder.filePath(QStringLiteral("velmo-bible-academic.sqlite"));
        // The file has to be complete before manifestFor reads its digest.
        writePack(seedPath, {});
        manifest = manifestFor(seedPath);
        // Neither parent folder is created here, so the install test also relies on the installer
        // making them.
        destination = folder.filePath(QStringLiteral("data/Bible/velmo-bible-academic.sqlite"));
    }

    // The extra statements go after the good rows, so they can update or delete them. The import
    // run's second time is 0.0004 past the manifest's second, and the pack must still be accepted.
    void writePack(const QString& path, const QStringList& extra)
    {
        QStringList rows = provenanceRows(datasets, registry);
        // Two entries belong to ubs.greek@1 and one to aquifer@1, with two references in all. The
        // import run repeats the totals 3 and 2, and manifestFor states them again; change all
        // three places together.
        rows << QStringLiteral("INSERT INTO academic_entries VALUES "
                               "('u1', 'ubs-lexicon', 'λόγος', 'palavra', 'grc', 'λόγος', 'G3056', "
                               "'ubs.greek@1'), "
                               "('u2', 'ubs-lexicon', 'ἀγάπη', 'amor', 'grc', 'ἀγάπη', 'G0026', "
                               "'ubs.greek@1'), "
                               "('a1', 'aquifer-study-note', 'Criacao', 'nota', 'pt', NULL, NULL, "
                               "'aquifer@1');")
             << QStringLiteral("INSERT INTO academic_entry_references VALUES "
                               "('a1', 0, 'GEN', 1, 1, 'GEN', 2, 3), "
                               "('u1', 0, 'JHN', 1, 1, 'JHN', 1, 1);")
             << QStringLiteral("INSERT INTO import_runs VALUES ('academic.2026.2', '2026.2', "
                               "1700000000, 1700000000.0004, 'completed', 3, 2);")
             << extra;
        writeDatabase(path, BibleAcademicSQLiteSchema::migrations(),
                      BibleAcademicSQLiteSchema::currentVersion, rows);
    }

    // The digest is read from the file, but the counts are the fixed ones of the good pack. That
    // is how a case that adds or removes a row comes to disagree with its manifest.
    BibleAcademicPackManifest manifestFor(const QString& path)
    {
        return BibleAcademicPackManifest(
            academicPackID, QStringLiteral("2026.2"), 1, utcSeconds(1700000000),
            SHA256Checksum::digest(path).value(), datasets, 3, 2,
            {{QStringLiteral("ubs.greek@1"), 2}, {QStringLiteral("aquifer@1"), 1}});
    }

    // Takes a new file name per call (case1, case2 and so on), so no case writes over a database
    // left by an earlier one.
    void expectRefusal(const QStringList& change, const QString& operation, const QString& message)
    {
        const QString path = folder.filePath(QStringLiteral("case%1.sqlite").arg(++cases));
        writePack(path, change);
        const BibleResult<void> result =
            BibleAcademicPackInstaller::validateDatabase(path, manifestFor(path), registry, true);
        // The cases fail on the same line of this helper; the SQL in the trace tells which one it
        // was.
        SCOPED_TRACE(change.join(u' ').toStdString());
        expectStoreError(result, operation, message);
    }

    // Uses the untouched good database, so the declared manifest is the sole thing that can be at
    // fault.
    void expectManifestRefused(const BibleAcademicPackManifest& declared)
    {
        expectStoreError(
            BibleAcademicPackInstaller::validateDatabase(seedPath, declared, registry, false),
            QStringLiteral("academic manifest"), QStringLiteral("Manifesto ou schema inválido."));
    }

    QTemporaryDir folder;
    LicenseRegistry registry{{}};
    QList<BibleDatasetManifest> datasets;
    QString seedPath;
    BibleAcademicPackManifest manifest;
    QString destination;
    int cases = 0;
};

TEST_F(BibleAcademicPackInstallerTest, AcceptsThePackItsManifestDescribes)
{
    const BibleResult<void> valid =
        BibleAcademicPackInstaller::validateDatabase(seedPath, manifest, registry, true);
    // The streamed text is evaluated only on failure, so error() is not called on a good result.
    EXPECT_TRUE(valid) << describe(valid.error());
}

TEST_F(BibleAcademicPackInstallerTest, TheManifestMustBeWellFormed)
{
    BibleAcademicPackManifest changed = manifest;
    changed.packID = QStringLiteral("other");
    expectManifestRefused(changed);
    // Starting again from the good manifest keeps one fault per case.
    changed = manifest;
    // The remaining count, 2, no longer adds up to the 3 entries, and aquifer@1 is listed without
    // a count.
    changed.expectedEntriesByDataset.remove(QStringLiteral("aquifer@1"));
    expectManifestRefused(changed);
    changed = manifest;
    // The counts by dataset still add up to 2 + 1 = 3.
    changed.expectedEntryCount = 4;
    expectManifestRefused(changed);
    changed = manifest;
    changed.datasets.clear();
    expectManifestRefused(changed);
}

TEST_F(BibleAcademicPackInstallerTest, DigestThenSidecarsThenLicences)
{
    BibleAcademicPackManifest wrong = manifest;
    // Has the length of a SHA-256 digest in hex, so it fails by comparison and not by shape.
    wrong.databaseChecksumSHA256 = QString(64, u'e');
    BibleResult<void> refused =
        BibleAcademicPackInstaller::validateDatabase(seedPath, wrong, registry, false);
    EXPECT_EQ(refused.error().importGuardError(),
              ImportGuardError::checksumMismatch(QStringLiteral("velmo-bible-academic.sqlite")));

    // SQLite treats a file of this name as the database's rollback journal, so what it reads could
    // differ from the bytes that were hashed.
    writeTestFile(seedPath + QStringLiteral("-journal"), "j");
    refused = BibleAcademicPackInstaller::validateDatabase(seedPath, manifest, registry, false);
    ASSERT_TRUE(refused.error().storeError());
    EXPECT_EQ(refused.error().storeError()->operation, QStringLiteral("academic boundary"));
    EXPECT_EQ(refused.error().storeError()->message,
              QStringLiteral("Sidecar não permitido: velmo-bible-academic.sqlite-journal."));
    // Left in place, the journal would be refused again and the licence step would not be reached.
    QFile::remove(seedPath + QStringLiteral("-journal"));

    // Knows ubs.greek but not aquifer, which the manifest also lists.
    const LicenseRegistry strict(
        {installableRecord(QStringLiteral("ubs.greek"), QStringLiteral("1"))});
    refused = BibleAcademicPackInstaller::validateDatabase(seedPath, manifest, strict, false);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind(), BibleError::Kind::importGuard);
}

TEST_F(BibleAcademicPackInstallerTest, ContentMustMatchTheCounts)
{
    // No row changes here; one additional index is enough to break the closed schema.
    expectRefusal({QStringLiteral("CREATE INDEX idx_extra ON academic_entries(title);")},
                  QStringLiteral("academic schema allowlist"),
                  QStringLiteral("Schema fechado divergente."));
    // Makes 4 entries against 3. The count for ubs.greek@1 is off as well, but the total is what
    // gets reported.
    expectRefusal({QStringLiteral("INSERT INTO academic_entries VALUES ('u3', 'ubs-lexicon', 'x', "
                                  "'y', 'grc', NULL, NULL, 'ubs.greek@1');")},
                  QStringLiteral("academic count"),
                  QStringLiteral("Contagem de entradas divergente."));
    expectRefusal({QStringLiteral("DELETE FROM academic_entry_references WHERE "
                                  "academic_entry_id = 'u1';")},
                  QStringLiteral("academic count"),
                  QStringLiteral("Contagem de referências divergente."));
    // The span becomes GEN 1:1 to EXO 2:3 while both totals stay right.
    expectRefusal(
        {QStringLiteral("UPDATE academic_entry_references SET end_book_id = 'EXO' WHERE "
                        "academic_entry_id = 'a1';")},
        QStringLiteral("academic reference spans"),
        QStringLiteral("Intervalos entre livros devem ser divididos antes do empacotamento."));
    // The total stays 3, but the split becomes 1 and 2 where the manifest says 2 and 1.
    expectRefusal({QStringLiteral("UPDATE academic_entries SET dataset_version_id = 'aquifer@1' "
                                  "WHERE academic_entry_id = 'u2';")},
                  QStringLiteral("academic count"),
                  QStringLiteral("Contagem por dataset divergente."));
    expectRefusal({QStringLiteral("UPDATE import_runs SET status = 'running';")},
                  QStringLiteral("academic import"),
                  QStringLiteral("Importação incompleta ou divergente."));
    // The added run is completed and has the right counts, yet a second run is still refused.
    expectRefusal({QStringLiteral("INSERT INTO import_runs VALUES ('academic.old', '2026.2', "
                                  "1700000000, 1700000000, 'completed', 3, 2);")},
                  QStringLiteral("academic import"),
                  QStringLiteral("Importação incompleta ou divergente."));
    expectRefusal({QStringLiteral("UPDATE dataset_versions SET attribution = 'x' WHERE "
                                  "dataset_id = 'aquifer';")},
                  QStringLiteral("academic provenance"),
                  QStringLiteral("Metadados divergentes: aquifer@1."));
    expectRefusal({QStringLiteral("UPDATE licenses SET canonical_name = 'x';")},
                  QStringLiteral("academic provenance"),
                  QStringLiteral("Licenças divergem do manifesto."));
}

TEST_F(BibleAcademicPackInstallerTest, InstallsKeepsAndReplaces)
{
    const BibleAcademicPackDescriptor seed{seedPath, manifest};
    BibleResult<BibleInstallResult> installed =
        BibleAcademicPackInstaller::installIfNeeded(seed, destination, registry);
    ASSERT_TRUE(installed) << describe(installed.error());
    EXPECT_EQ(installed.value(), BibleInstallResult::installed);
    EXPECT_EQ(BibleAcademicPackInstaller::installIfNeeded(seed, destination, registry).value(),
              BibleInstallResult::alreadyCurrent);
    // The installed database itself is unchanged; the stray journal alone makes the installer
    // replace it.
    writeTestFile(destination + QStringLiteral("-journal"), "j");
    EXPECT_EQ(BibleAcademicPackInstaller::installIfNeeded(seed, destination, registry).value(),
              BibleInstallResult::updated);
    // A journal that outlived the replacement could be applied by SQLite to the new file.
    EXPECT_FALSE(QFileInfo::exists(destination + QStringLiteral("-journal")));
    EXPECT_EQ(SHA256Checksum::digest(destination).value(), manifest.databaseChecksumSHA256);

    // The leading folders are left open; the ending is what is pinned.
    BibleResult<QString> path = BibleAcademicPackInstaller::defaultDatabasePath(
        QStringLiteral("Velmo Bible/Academic"), QStringLiteral("Velmo"));
    ASSERT_TRUE(path);
    EXPECT_TRUE(path.value().endsWith(QStringLiteral("/Velmo/Bible/velmo-bible-academic.sqlite")));
}

} // namespace
} // namespace BibleKit
