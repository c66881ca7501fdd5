#include "BibleKit/Storage/BibleCorpusInstaller.h"
#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Storage/BibleSQLiteSchema.h"

#include "BibleCorpusFixture.h"

#include <QDir>

namespace BibleKit {
namespace {

class BibleCorpusInstallerTest : public testing::Test {
protected:
    void SetUp() override
    {
        registry = LicenseRegistry(
            {installableRecord(QStringLiteral("porbr2018"), QStringLiteral("2025.1.0")),
             installableRecord(QStringLiteral("oshb.wlc.text"), QStringLiteral("2.2"))});
        for (const LicenseRecord& record : registry.reviewedRecords())
            datasets.append(manifestOf(record));
        seedPath = folder.filePath(QStringLiteral("seed/velmo-bible.sqlite"));
        QDir().mkpath(folder.filePath(QStringLiteral("seed")));
        writeCorpus(seedPath, {});
        manifest = manifestFor(seedPath);
        destination = folder.filePath(QStringLiteral("data/Bible/velmo-bible.sqlite"));
    }

    void writeCorpus(const QString& path, const QStringList& extra,
                     const QString& corpusVersion = QStringLiteral("2026.1"))
    {
        QStringList rows = provenanceRows(datasets, registry);
        rows << QStringLiteral("INSERT INTO import_runs VALUES ('run-1', '%1', 1700000000, "
                               "1700000100, 'completed', NULL);")
                    .arg(corpusVersion)
             << extra;
        writeDatabase(path, BibleSQLiteSchema::migrations(), BibleSQLiteSchema::currentVersion,
                      rows);
    }

    BibleCorpusManifest manifestFor(const QString& path)
    {
        return BibleCorpusManifest(QStringLiteral("2026.1"), 1, utcSeconds(1700000000),
                                   SHA256Checksum::digest(path).value(), datasets);
    }

    BibleResult<void> validate(const QString& path, const BibleCorpusManifest& declared)
    {
        return BibleCorpusInstaller::validateDatabase(path, declared, registry, true);
    }

    BibleResult<BibleInstallResult> install()
    {
        return BibleCorpusInstaller::installIfNeeded({seedPath, manifest}, destination, registry);
    }

    QStringList stagingFiles() const
    {
        return QDir(QFileInfo(destination).path())
            .entryList(QDir::Files)
            .filter(QStringLiteral(".staging.sqlite"));
    }

    QTemporaryDir folder;
    LicenseRegistry registry{{}};
    QList<BibleDatasetManifest> datasets;
    QString seedPath;
    BibleCorpusManifest manifest;
    QString destination;
};

TEST_F(BibleCorpusInstallerTest, AcceptsTheDatabaseItsManifestDescribes)
{
    BibleResult<void> valid = validate(seedPath, manifest);
    EXPECT_TRUE(valid) << describe(valid.error());
}

TEST_F(BibleCorpusInstallerTest, ASidecarIsRefusedBeforeAnythingElse)
{
    writeTestFile(seedPath + QStringLiteral("-shm"), "x");
    BibleCorpusManifest unlicensed = manifest;
    unlicensed.datasets.first().attribution = QStringLiteral("outra");
    BibleResult<void> refused =
        BibleCorpusInstaller::validateDatabase(seedPath, unlicensed, registry, false);
    expectStoreError(
        refused, QStringLiteral("boundary"),
        QStringLiteral("Sidecar SQLite nao permitido no corpus: velmo-bible.sqlite-shm."));
}

TEST_F(BibleCorpusInstallerTest, TheSameDatasetTwiceIsRefused)
{
    BibleCorpusManifest twice = manifest;
    BibleDatasetManifest other = twice.datasets.last();
    other.sourceVersion = QStringLiteral("2026.0");
    twice.datasets.append(other);
    registry = LicenseRegistry(
        {installableRecord(QStringLiteral("porbr2018"), QStringLiteral("2025.1.0")),
         installableRecord(QStringLiteral("porbr2018"), QStringLiteral("2026.0")),
         installableRecord(QStringLiteral("oshb.wlc.text"), QStringLiteral("2.2"))});
    expectStoreError(validate(seedPath, twice), QStringLiteral("manifest"),
                     QStringLiteral("Dataset duplicado no manifesto do corpus."));
}

TEST_F(BibleCorpusInstallerTest, AnotherSchemaVersionIsRefused)
{
    const QString path = folder.filePath(QStringLiteral("unversioned.sqlite"));
    writeCorpus(path, {QStringLiteral("PRAGMA user_version = 0;")});
    BibleResult<void> refused = validate(path, manifestFor(path));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().importGuardError(), ImportGuardError::unsupportedSchema(0));
}

TEST_F(BibleCorpusInstallerTest, AnExtraIndexIsNamed)
{
    const QString path = folder.filePath(QStringLiteral("extra.sqlite"));
    writeCorpus(path, {QStringLiteral("CREATE INDEX idx_extra ON books(short_name);")});
    expectStoreError(validate(path, manifestFor(path)), QStringLiteral("schema allowlist"),
                     QStringLiteral("Objetos inesperados: [\"index:idx_extra\"]; ausentes: []."));
}

TEST_F(BibleCorpusInstallerTest, ABrokenReferenceIsRefused)
{
    const QString path = folder.filePath(QStringLiteral("broken.sqlite"));
    writeCorpus(path, {QStringLiteral("PRAGMA foreign_keys = OFF;"),
                       QStringLiteral("INSERT INTO bible_references VALUES ('X.1.1', 'XXX', 1, 1, "
                                      "NULL, 'X 1:1');")});
    expectStoreError(validate(path, manifestFor(path)), QStringLiteral("foreign_key_check"),
                     QStringLiteral("Referencia invalida no corpus."));
}

TEST_F(BibleCorpusInstallerTest, StoredProvenanceMustMatchExactly)
{
    const QString porbr = QStringLiteral("porbr2018@2025.1.0");
    const struct {
        QString statement;
        QString message;
    } cases[] = {
        {QStringLiteral("UPDATE dataset_versions SET retrieved_at = retrieved_at + 0.0005;"),
         QString()},
        {QStringLiteral("UPDATE dataset_versions SET retrieved_at = retrieved_at + 0.002 WHERE "
                        "dataset_id = 'porbr2018';"),
         QStringLiteral("Metadados do SQLite divergem do manifesto: ") + porbr + u'.'},
        {QStringLiteral(
             "UPDATE dataset_versions SET is_active = 0 WHERE dataset_id = 'porbr2018';"),
         QStringLiteral("Metadados do SQLite divergem do manifesto: ") + porbr + u'.'},
        {QStringLiteral("UPDATE licenses SET canonical_name = 'CC BY 4.0';"),
         QStringLiteral("Registros de licenca do SQLite divergem do manifesto auditado.")},
        {QStringLiteral("DELETE FROM dataset_versions WHERE dataset_id = 'oshb.wlc.text';"),
         QStringLiteral("Datasets do SQLite divergem do manifesto.")},
    };
    int index = 0;
    for (const auto& change : cases) {
        const QString path = folder.filePath(QStringLiteral("case%1.sqlite").arg(index++));
        writeCorpus(path, {QStringLiteral("PRAGMA foreign_keys = OFF;"), change.statement});
        const BibleResult<void> result = validate(path, manifestFor(path));
        if (change.message.isEmpty())
            EXPECT_TRUE(result) << describe(result.error());
        else
            expectStoreError(result, QStringLiteral("provenance"), change.message);
    }
}

TEST_F(BibleCorpusInstallerTest, AWrongDigestIsACorpusChecksumMismatch)
{
    BibleCorpusManifest wrong = manifest;
    wrong.databaseChecksumSHA256 = QString(64, u'e');
    BibleResult<void> refused = validate(seedPath, wrong);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().importGuardError(),
              ImportGuardError::checksumMismatch(QStringLiteral("velmo-bible.sqlite")));

    manifest = wrong;
    BibleResult<BibleInstallResult> installed = install();
    ASSERT_FALSE(installed);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(destination).path()));
}

TEST_F(BibleCorpusInstallerTest, InstallsKeepsAndReplacesTheCopy)
{
    BibleResult<BibleInstallResult> first = install();
    ASSERT_TRUE(first) << describe(first.error());
    EXPECT_EQ(first.value(), BibleInstallResult::installed);
    EXPECT_EQ(SHA256Checksum::digest(destination).value(), manifest.databaseChecksumSHA256);
    EXPECT_EQ(QFile::permissions(destination) & QFileDevice::ReadOther, 0);
    EXPECT_EQ(install().value(), BibleInstallResult::alreadyCurrent);

    writeTestFile(destination + QStringLiteral("-wal"), "left over");
    EXPECT_EQ(install().value(), BibleInstallResult::updated);
    EXPECT_FALSE(QFileInfo::exists(destination + QStringLiteral("-wal")));

    writeTestFile(destination, "altered");
    EXPECT_EQ(install().value(), BibleInstallResult::updated);
    EXPECT_EQ(SHA256Checksum::digest(destination).value(), manifest.databaseChecksumSHA256);
    EXPECT_TRUE(stagingFiles().isEmpty());
}

TEST_F(BibleCorpusInstallerTest, AnotherCorpusVersionInPlaceIsReplaced)
{
    QDir().mkpath(QFileInfo(destination).path());
    writeCorpus(destination, {}, QStringLiteral("2025.9"));
    manifest.databaseChecksumSHA256 = SHA256Checksum::digest(destination).value();
    // The seed with the same digest but the manifest's corpus version: the copy in place is
    // accepted by every check but its last import's version.
    QFile::remove(seedPath);
    QFile::copy(destination, seedPath);
    manifest.corpusVersion = QStringLiteral("2026.1");
    EXPECT_EQ(install().value(), BibleInstallResult::updated);
}

TEST_F(BibleCorpusInstallerTest, ARefusedSeedLeavesThePreviousCopy)
{
    ASSERT_TRUE(install());
    const QString before = SHA256Checksum::digest(destination).value();
    writeTestFile(seedPath, "damaged seed");
    BibleResult<BibleInstallResult> refused = install();
    ASSERT_FALSE(refused);
    EXPECT_EQ(SHA256Checksum::digest(destination).value(), before);
    EXPECT_TRUE(stagingFiles().isEmpty());
}

TEST_F(BibleCorpusInstallerTest, TheDefaultLocationIsInTheDataHome)
{
    BibleResult<QString> path = BibleCorpusInstaller::defaultDatabasePath(QStringLiteral("Velmo"));
    ASSERT_TRUE(path);
    EXPECT_TRUE(path.value().endsWith(QStringLiteral("/Velmo/Bible/velmo-bible.sqlite")));
}

} // namespace
} // namespace BibleKit
