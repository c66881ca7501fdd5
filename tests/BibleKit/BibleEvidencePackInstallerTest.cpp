/*
 * Builds one large SQLite pack of cross-references and checks that the installer accepts it with a
 * matching manifest and refuses it when the two disagree. The pack is written and hashed once for
 * the suite, and tests must leave it unchanged; those that need other content edit a copy in their
 * own temporary folder. A copy gets a manifest with its own fresh digest, so a refusal comes from
 * the altered rows or counts and not from a stale checksum. Refusals during validation are told
 * apart by operation name and message, and the last test follows a refusal through installation.
 */
#include "BibleKit/Storage/BibleEvidencePackInstaller.h"
#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Storage/BibleCrossReferenceSQLiteSchema.h"

#include "BibleCorpusFixture.h"

#include <QDir>

namespace BibleKit {
namespace {

// One above the 300,000 that ASmallPackIsRefusedByItsManifest sees refused. The same number is
// written out in the recursive query and in the import_runs row, so the three must change
// together.
constexpr qint64 relationshipCount = 300001;

// 300,001 relationships: every tenth a range, every hundredth with negative votes.
QString relationshipRows()
{
    // Multiples of ten get an end reference, 30,000 rows, and multiples of a hundred get -1 votes,
    // 3,000 rows; these are manifestFor's defaults. A CASE without ELSE gives NULL, which leaves
    // the other rows as single verses. Ranges start in JHN 1 and end at JHN 2:3, so the end always
    // follows the start. Row 1 is x1, from GEN 2:2 to JHN 1:2 with 1 vote.
    return QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300001) "
        "INSERT INTO cross_references SELECT 'x' || i, 'GEN', 1 + i % 50, 1 + i % 30, 'JHN', 1, "
        "1 + i % 20, CASE WHEN i % 10 = 0 THEN 'JHN' END, CASE WHEN i % 10 = 0 THEN 2 END, "
        "CASE WHEN i % 10 = 0 THEN 3 END, CASE WHEN i % 100 = 0 THEN -1 ELSE i % 7 END, "
        "'openbible@1' FROM n;");
}

class BibleEvidencePackInstallerTest : public testing::Test {
protected:
    // Runs once before the first test, since writing and hashing this many rows for every test
    // would be slow.
    static void SetUpTestSuite()
    {
        shared = new QTemporaryDir;
        seedPath = shared->filePath(QStringLiteral("velmo-bible-cross-references.sqlite"));
        const LicenseRegistry registry = testRegistry();
        QStringList rows = provenanceRows(testDatasets(), registry);
        rows << relationshipRows()
             << QStringLiteral("INSERT INTO import_runs VALUES ('cross-references.2026.1', "
                               "'2026.1', 1700000000, 1700000000, 'completed', 300001);");
        writeDatabase(seedPath, BibleCrossReferenceSQLiteSchema::migrations(),
                      BibleCrossReferenceSQLiteSchema::currentVersion, rows);
        // Must come after writeDatabase has finished: the digest covers the file's final bytes.
        seedDigest = SHA256Checksum::digest(seedPath).value();
    }

    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir also removes the folder on disk, and the seed with it.
        delete shared;
        shared = nullptr;
    }

    static LicenseRegistry testRegistry()
    {
        return LicenseRegistry(
            {installableRecord(QStringLiteral("openbible"), QStringLiteral("1"))});
    }

    // Built from the same record as testRegistry, so the licence data in the pack, the manifest
    // and the registry agree until a test changes one of them.
    static QList<BibleDatasetManifest> testDatasets()
    {
        return {manifestOf(installableRecord(QStringLiteral("openbible"), QStringLiteral("1")))};
    }

    // The digest is taken from the file at this path, so call it after the file has its final
    // content. The relationship count is fixed; tests vary the other two counts through the
    // arguments.
    BibleEvidencePackManifest manifestFor(const QString& path, qint64 ranges = 30000,
                                          qint64 negative = 3000)
    {
        return BibleEvidencePackManifest(QStringLiteral("velmo-bible-cross-references"),
                                         QStringLiteral("2026.1"), 1, utcSeconds(1700000000),
                                         path == seedPath ? seedDigest
                                                          : SHA256Checksum::digest(path).value(),
                                         testDatasets(), relationshipCount, ranges, negative);
    }

    BibleResult<void> validate(const QString& path, const BibleEvidencePackManifest& declared)
    {
        return BibleEvidencePackInstaller::validateDatabase(path, declared, testRegistry(), false);
    }

    // A copy of the seed changed by the statements, its log folded back in and removed as a
    // shipped file's is (not compacted: the checks read rows, not the file's layout).
    QString changedCopy(const QStringList& statements)
    {
        const QString path = folder.filePath(QStringLiteral("changed.sqlite"));
        // QFile::copy does not overwrite, and each call in a test uses the same name. A second
        // call therefore replaces the copy whose path an earlier call returned.
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(seedPath, path));
        // The copy takes over the seed's permissions, so write access is granted explicitly before
        // the database is opened for changes.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        BibleResult<std::unique_ptr<SQLiteDatabase>> database = SQLiteDatabase::open(path, false);
        EXPECT_TRUE(database);
        for (const QString& statement : statements)
            EXPECT_TRUE(database.value()->execute(statement)) << statement.toStdString();
        // manifestFor hashes just the main file. Changes still sitting in the write-ahead log
        // would be missing from that digest.
        EXPECT_TRUE(database.value()->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);")));
        EXPECT_TRUE(database.value()->execute(QStringLiteral("PRAGMA journal_mode = DELETE;")));
        return path;
    }

    static inline QTemporaryDir* shared = nullptr;
    static inline QString seedPath;
    // The seed is not changed, so its digest is taken once.
    static inline QString seedDigest;
    // Belongs to one test and disappears with it, unlike the shared folder that holds the seed.
    QTemporaryDir folder;
};

TEST_F(BibleEvidencePackInstallerTest, AcceptsThePackItsManifestDescribes)
{
    const BibleResult<void> valid = BibleEvidencePackInstaller::validateDatabase(
        seedPath, manifestFor(seedPath), testRegistry(), true);
    EXPECT_TRUE(valid) << describe(valid.error());
}

TEST_F(BibleEvidencePackInstallerTest, ASmallPackIsRefusedByItsManifest)
{
    BibleEvidencePackManifest small = manifestFor(seedPath);
    // One fewer than the rows present, yet the error names the manifest and not a count mismatch:
    // the declared number is refused before it is compared with the rows.
    small.expectedRelationshipCount = 300000;
    expectStoreError(validate(seedPath, small), QStringLiteral("evidence manifest"),
                     QStringLiteral("Manifesto ou schema inválido."));
}

TEST_F(BibleEvidencePackInstallerTest, CountsAndTheImportRunMustMatch)
{
    // One off the true 30,000, so the comparison has to be exact.
    expectStoreError(validate(seedPath, manifestFor(seedPath, 29999)),
                     QStringLiteral("evidence import"),
                     QStringLiteral("Contagem de intervalos divergente."));
    expectStoreError(validate(seedPath, manifestFor(seedPath, 30000, 0)),
                     QStringLiteral("evidence import"),
                     QStringLiteral("Contagem de votos negativos divergente."));

    // For the edited copies the manifest is made after the edit, which keeps the checksum right
    // and lets the intended check fail.
    QString path = changedCopy({QStringLiteral("DELETE FROM import_runs;")});
    expectStoreError(validate(path, manifestFor(path)), QStringLiteral("evidence import"),
                     QStringLiteral("Importação concluída ausente."));
    path = changedCopy({QStringLiteral("UPDATE import_runs SET pack_version = '2025.1';")});
    expectStoreError(validate(path, manifestFor(path)), QStringLiteral("evidence import"),
                     QStringLiteral("Importação incompleta ou versão divergente."));
    // x1 is neither a range nor negatively voted, so its removal leaves those two counts right and
    // only the total falls, to 300,000.
    path = changedCopy({QStringLiteral("DELETE FROM cross_references WHERE cross_reference_id = "
                                       "'x1';")});
    expectStoreError(validate(path, manifestFor(path)), QStringLiteral("evidence import"),
                     QStringLiteral("Contagem de relações divergente."));
    // An extra table is enough for refusal even though no existing row changed: the schema must
    // match exactly.
    path = changedCopy({QStringLiteral("CREATE TABLE notes (id TEXT) STRICT;")});
    expectStoreError(validate(path, manifestFor(path)), QStringLiteral("evidence schema allowlist"),
                     QStringLiteral("Schema fechado divergente."));
    path = changedCopy({QStringLiteral("UPDATE licenses SET license_url = 'https://x.org/';")});
    expectStoreError(validate(path, manifestFor(path)), QStringLiteral("evidence provenance"),
                     QStringLiteral("Registros de licença divergem do manifesto auditado."));
}

TEST_F(BibleEvidencePackInstallerTest, AFailedInstallLeavesThePreviousCopy)
{
    // The Bible subfolder does not exist yet in the fresh folder, so the first installation has to
    // create it.
    const QString destination =
        folder.filePath(QStringLiteral("Bible/velmo-bible-cross-references.sqlite"));
    const BibleEvidencePackDescriptor seed{seedPath, manifestFor(seedPath)};
    BibleResult<BibleInstallResult> installed =
        BibleEvidencePackInstaller::installIfNeeded(seed, destination, testRegistry());
    ASSERT_TRUE(installed) << describe(installed.error());
    EXPECT_EQ(installed.value(), BibleInstallResult::installed);
    // The same pack again is recognised as installed and reported as such.
    EXPECT_EQ(
        BibleEvidencePackInstaller::installIfNeeded(seed, destination, testRegistry()).value(),
        BibleInstallResult::alreadyCurrent);

    const QString changed = changedCopy({QStringLiteral("UPDATE cross_references SET votes = 1 "
                                                        "WHERE cross_reference_id = 'x1';")});
    BibleEvidencePackDescriptor other{changed, manifestFor(changed)};
    // The rows hold 3,000 negative votes, so declaring one makes this pack fail validation
    // although its checksum is right.
    other.manifest.expectedNegativeVoteCount = 1;
    BibleResult<BibleInstallResult> refused =
        BibleEvidencePackInstaller::installIfNeeded(other, destination, testRegistry());
    ASSERT_FALSE(refused);
    // The destination must still have the seed's bytes, which shows that the refused pack never
    // took its place.
    EXPECT_EQ(SHA256Checksum::digest(destination).value(), seed.manifest.databaseChecksumSHA256);
    // The refused attempt must also leave no staging file beside the installed one.
    EXPECT_TRUE(QDir(QFileInfo(destination).path())
                    .entryList(QDir::Files)
                    .filter(QStringLiteral(".staging."))
                    .isEmpty());
}

} // namespace
} // namespace BibleKit
