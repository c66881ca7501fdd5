/*
 * Exercises the checks that decide whether a Bible database may be used, and the copying of a seed
 * database to its place in the data folder. The fixture builds a corpus in a temporary folder and
 * derives a manifest from its bytes, so a test starts from a pair that agrees and then spoils part
 * of it. Order matters: a manifest made before a change names the old digest and leads to a
 * checksum refusal, while one made after it lets the later checks speak. Proof tests cover a JSON
 * record of a passed check, void once the file changes.
 */
#include "BibleKit/Storage/BibleCorpusInstaller.h"
#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Storage/BibleSQLiteSchema.h"
#include "BibleKit/Storage/BibleValidationProofs.h"

#include "BibleCorpusFixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>

namespace BibleKit {
namespace {

// Holds one agreeing set of registry, manifest and seed file for a test. The members are read when
// a helper is called, so a test changes the outcome of the next call by assigning to them first.
class BibleCorpusInstallerTest : public testing::Test {
protected:
    // The steps depend on each other: the dataset manifests are built from the registry's records,
    // the seed's rows from those manifests, and the corpus manifest from the digest of the
    // finished seed. The destination's folder is deliberately left uncreated, because one test
    // checks that a refused install leaves none behind.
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

    // The extra statements come last, after the provenance and the import run, so they can alter
    // or delete rows already written. The corpus version goes into the import run's row alone; it
    // doesn't reach the manifest.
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

    // Takes the digest of the file as it is now, so it must be called after the last intended
    // write. The version is 2026.1 even for a file whose import run says otherwise, which lets a
    // test make the two disagree.
    BibleCorpusManifest manifestFor(const QString& path)
    {
        return BibleCorpusManifest(QStringLiteral("2026.1"), 1, utcSeconds(1700000000),
                                   SHA256Checksum::digest(path).value(), datasets);
    }

    BibleResult<void> validate(const QString& path, const BibleCorpusManifest& declared)
    {
        return BibleCorpusInstaller::validateDatabase(path, declared, registry, true);
    }

    // Passes the current seed path and manifest, so repeated calls in one test show how the
    // installer treats whatever the previous steps left at the destination.
    BibleResult<BibleInstallResult> install()
    {
        return BibleCorpusInstaller::installIfNeeded({seedPath, manifest}, destination, registry);
    }

    // Proofs in the test's folder, on a clock that reads the given time after the seed's last
    // change.
    BibleValidationProofs proofs(qint64 secondsAfterChange = 3600) const
    {
        // Tying the clock to the seed's change time keeps the outcome independent of how fast the
        // test runs. The default hour is far past the few seconds that must go by before a check
        // is recorded.
        return proofsAfterChangeOf(seedPath, proofsPath(), secondsAfterChange);
    }

    QString proofsPath() const { return folder.filePath(QStringLiteral("cache/proofs.json")); }

    // The file checked is the seed in every call; the proofs and the manifest are what a test
    // varies. The proofs are passed by address, so they must outlive the call.
    BibleResult<void> validateWith(const BibleValidationProofs& kept,
                                   const BibleCorpusManifest& declared)
    {
        return BibleCorpusInstaller::validateDatabase(seedPath, declared, registry, false, &kept);
    }

    // A folder that doesn't exist yields an empty list, so emptiness says something only after an
    // install has created the folder.
    QStringList stagingFiles() const
    {
        return QDir(QFileInfo(destination).path())
            .entryList(QDir::Files)
            .filter(QStringLiteral(".staging.sqlite"));
    }

    // Declared first and therefore destroyed last; its destructor removes the files the test made.
    QTemporaryDir folder;
    LicenseRegistry registry{{}};
    // Shared by the rows written into the corpus and by the manifest, which is why the two agree
    // until a test alters one of them.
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
    // One byte of content is enough: the file counts by its name beside the database, not by being
    // a usable SQLite file.
    writeTestFile(seedPath + QStringLiteral("-shm"), "x");
    // A second ground for refusal, since this attribution no longer agrees with the registry. The
    // expected error names the sidecar, which fixes the order of the two checks.
    BibleCorpusManifest unlicensed = manifest;
    unlicensed.datasets.first().attribution = QStringLiteral("outra");
    BibleResult<void> refused =
        BibleCorpusInstaller::validateDatabase(seedPath, unlicensed, registry, false);
    expectStoreError(
        refused, QStringLiteral("boundary"),
        QStringLiteral(
            "Arquivo auxiliar do SQLite não permitido no corpus: velmo-bible.sqlite-shm."));
}

TEST_F(BibleCorpusInstallerTest, TheSameDatasetTwiceIsRefused)
{
    // The added entry has another source version, yet it still counts as a duplicate: a dataset
    // may appear once, whatever its version. The registry gains porbr2018 at 2026.0 so that a
    // licence record exists for that version too and the repeat is what gets reported.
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
    // The tables are complete and the digest is taken afterwards, so the version number is the one
    // thing wrong. The error carries the number found, here 0.
    writeCorpus(path, {QStringLiteral("PRAGMA user_version = 0;")});
    BibleResult<void> refused = validate(path, manifestFor(path));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().importGuardError(), ImportGuardError::unsupportedSchema(0));
}

TEST_F(BibleCorpusInstallerTest, AnExtraIndexIsNamed)
{
    const QString path = folder.filePath(QStringLiteral("extra.sqlite"));
    // The manifest is made after the index, so the checksum agrees and the refusal has to come
    // from comparing the schema's objects. They are listed as type and name, and both lists are
    // reported even when one is empty.
    writeCorpus(path, {QStringLiteral("CREATE INDEX idx_extra ON books(short_name);")});
    expectStoreError(validate(path, manifestFor(path)), QStringLiteral("schema allowlist"),
                     QStringLiteral("Objetos inesperados: [\"index:idx_extra\"]; ausentes: []."));
}

TEST_F(BibleCorpusInstallerTest, ABrokenReferenceIsRefused)
{
    const QString path = folder.filePath(QStringLiteral("broken.sqlite"));
    // Enforcement is switched off because SQLite would otherwise reject the row: no book XXX
    // exists. That setting belongs to the connection and isn't stored in the file, so the
    // validator has to look for broken references itself.
    writeCorpus(path, {QStringLiteral("PRAGMA foreign_keys = OFF;"),
                       QStringLiteral("INSERT INTO bible_references VALUES ('X.1.1', 'XXX', 1, 1, "
                                      "NULL, 'X 1:1');")});
    expectStoreError(validate(path, manifestFor(path)), QStringLiteral("foreign_key_check"),
                     QStringLiteral("Referência inválida no corpus."));
}

TEST_F(BibleCorpusInstallerTest, StoredProvenanceMustMatchExactly)
{
    const QString porbr = QStringLiteral("porbr2018@2025.1.0");
    // An empty message marks a change that must still pass. The first two cases bracket the
    // tolerance on the retrieval time: a shift of 0.0005 is accepted and one of 0.002 is refused,
    // so the limit lies between them. The inactive flag, the licence name and a missing dataset
    // have no such slack.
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
         QStringLiteral("Registros de licença do SQLite divergem do manifesto auditado.")},
        {QStringLiteral("DELETE FROM dataset_versions WHERE dataset_id = 'oshb.wlc.text';"),
         QStringLiteral("Datasets do SQLite divergem do manifesto.")},
    };
    int index = 0;
    for (const auto& change : cases) {
        // A file of its own for each case, case0.sqlite onwards, keeps one change from adding to
        // the next.
        const QString path = folder.filePath(QStringLiteral("case%1.sqlite").arg(index++));
        // Foreign keys are off so that a statement touching linked rows reaches the file and is
        // judged by the validator, not stopped while the corpus is being written.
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
    // Well formed as a digest, with 64 hexadecimal digits, so the refusal comes from the
    // comparison and not from the digest's shape.
    wrong.databaseChecksumSHA256 = QString(64, u'e');
    BibleResult<void> refused = validate(seedPath, wrong);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().importGuardError(),
              ImportGuardError::checksumMismatch(QStringLiteral("velmo-bible.sqlite")));

    manifest = wrong;
    BibleResult<BibleInstallResult> installed = install();
    ASSERT_FALSE(installed);
    // The folder was never created by the fixture, so its absence shows that a refused first
    // install leaves nothing on disk, not even an empty directory.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(destination).path()));
}

TEST_F(BibleCorpusInstallerTest, InstallsKeepsAndReplacesTheCopy)
{
    BibleResult<BibleInstallResult> first = install();
    ASSERT_TRUE(first) << describe(first.error());
    EXPECT_EQ(first.value(), BibleInstallResult::installed);
    EXPECT_EQ(SHA256Checksum::digest(destination).value(), manifest.databaseChecksumSHA256);
    // Just the read bit for others is tested; the mask drops the remaining permission bits, so
    // this says nothing about the group.
    EXPECT_EQ(QFile::permissions(destination) & QFileDevice::ReadOther, 0);
    EXPECT_EQ(install().value(), BibleInstallResult::alreadyCurrent);

    // The database itself is still intact here. The leftover alone makes the copy count as
    // outdated, and it has to go, because SQLite would take a -wal file of that name as belonging
    // to the database.
    writeTestFile(destination + QStringLiteral("-wal"), "left over");
    EXPECT_EQ(install().value(), BibleInstallResult::updated);
    EXPECT_FALSE(QFileInfo::exists(destination + QStringLiteral("-wal")));

    // These bytes aren't a database at all. A copy that can't be read is replaced like an outdated
    // one and doesn't make the install fail.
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
    // QFile::copy doesn't overwrite an existing file, so the old seed had to be removed first.
    QFile::copy(destination, seedPath);
    manifest.corpusVersion = QStringLiteral("2026.1");
    // The seed's own import run says 2025.9 as well, and the install still succeeds: the version
    // decides whether the copy in place is current, and doesn't turn the seed down.
    EXPECT_EQ(install().value(), BibleInstallResult::updated);
}

TEST_F(BibleCorpusInstallerTest, ARefusedSeedLeavesThePreviousCopy)
{
    ASSERT_TRUE(install());
    const QString before = SHA256Checksum::digest(destination).value();
    // The manifest keeps the digest of the former seed, so the new bytes can't match it. The good
    // copy from the first install must survive, which means it can't be removed before the seed
    // has been accepted.
    writeTestFile(seedPath, "damaged seed");
    BibleResult<BibleInstallResult> refused = install();
    ASSERT_FALSE(refused);
    EXPECT_EQ(SHA256Checksum::digest(destination).value(), before);
    EXPECT_TRUE(stagingFiles().isEmpty());
}

TEST_F(BibleCorpusInstallerTest, APassedCheckIsKeptOwnerOnlyAndProvesTheSameFileNextTime)
{
    const BibleValidationProofs kept = proofs();
    // Nothing has been recorded yet, so even an intact file with the right digest is unproven.
    EXPECT_FALSE(kept.begin(seedPath, manifest.databaseChecksumSHA256).proven);
    BibleResult<void> valid = validateWith(kept, manifest);
    ASSERT_TRUE(valid) << describe(valid.error());

    // The raw mode is read from the system, and 0777 masks off the file type. What remains must be
    // exactly 0600, read and write for the owner; a proofs file with wider access is ignored when
    // it is read back.
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(proofsPath()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // Hidden files must be asked for, because the temporary name starts with a dot and would be
    // left out of a plain listing.
    EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("cache")))
                    .entryList(QDir::Files | QDir::Hidden)
                    .filter(QStringLiteral(".proofs-"))
                    .isEmpty());
    // Digests are compared without regard to case, so the same digest in capitals finds the proof;
    // a different one doesn't.
    EXPECT_TRUE(kept.begin(seedPath, manifest.databaseChecksumSHA256.toUpper()).proven);
    EXPECT_FALSE(kept.begin(seedPath, QString(64, u'e')).proven);
    valid = validateWith(kept, manifest);
    EXPECT_TRUE(valid) << describe(valid.error());

    // A proof names the digest it was checked against: a manifest naming another still refuses.
    BibleCorpusManifest other = manifest;
    other.databaseChecksumSHA256 = QString(64, u'e');
    BibleResult<void> refused = validateWith(kept, other);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().importGuardError(),
              ImportGuardError::checksumMismatch(QStringLiteral("velmo-bible.sqlite")));
}

TEST_F(BibleCorpusInstallerTest, AFileChangedAfterItsProofIsReadWholeAgainAndRefused)
{
    // The lambdas capture by reference and run later, so each acts on the seed as its round has
    // rebuilt it. The rewritten byte keeps the size, which leaves the file's times to give it
    // away. The replacement is a complete database, refused because its digest isn't the one in
    // the manifest.
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"truncated", [&] { truncateFile(seedPath); }},
        {"a byte rewritten in place, the same size, a later modification time",
         [&] { rewriteAByteInPlace(seedPath); }},
        {"replaced by another database under its name",
         [&] {
             const QString other = folder.filePath(QStringLiteral("seed/other.sqlite"));
             writeCorpus(other, {}, QStringLiteral("2026.2"));
             replaceUnderItsName(seedPath, other);
         }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.change);
        QFile::remove(seedPath + QStringLiteral(".old"));
        QFile::remove(seedPath);
        // A fresh seed gets a fresh manifest and fresh proofs, since the digest and the clock both
        // derive from the file on disk.
        writeCorpus(seedPath, {});
        manifest = manifestFor(seedPath);
        const BibleValidationProofs kept = proofs();
        ASSERT_TRUE(validateWith(kept, manifest));
        // Confirms that the proof held before the change, so that its failure afterwards can be
        // put down to the change.
        ASSERT_TRUE(kept.begin(seedPath, manifest.databaseChecksumSHA256).proven);

        change.apply();
        EXPECT_FALSE(kept.begin(seedPath, manifest.databaseChecksumSHA256).proven);
        BibleResult<void> refused = validateWith(kept, manifest);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().importGuardError(),
                  ImportGuardError::checksumMismatch(QStringLiteral("velmo-bible.sqlite")));
    }
}

TEST_F(BibleCorpusInstallerTest, EveryPartOfAProofMustMatchTheFileAsItIs)
{
    const BibleValidationProofs kept = proofs();
    ASSERT_TRUE(validateWith(kept, manifest));
    QFile file(proofsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject recorded = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    const QJsonObject proof = recorded.value(QStringLiteral("proofs")).toArray().at(0).toObject();
    ASSERT_EQ(proof.value(QStringLiteral("path")).toString(),
              QFileInfo(seedPath).absoluteFilePath());
    // One field at a time is altered in a copy of the good proof, so a field the lookup ignored
    // would still be proven and fail the test under its own name.
    for (const char* field : {"path", "sha256", "device", "inode", "size", "modified", "changed"}) {
        SCOPED_TRACE(field);
        const QString key = QString::fromLatin1(field);
        QJsonObject altered = proof;
        const QString value = proof.value(key).toString();
        bool number = false;
        const qint64 parsed = value.toLongLong(&number);
        // A value that reads as a whole number goes up by one, for example 4096 to 4097; any
        // other, such as the path, gets an x at its end. A digest has too many digits to fit the
        // integer, so it takes the second way.
        altered.insert(key, number ? QString::number(parsed + 1) : value + u'x');
        QFile::remove(proofsPath());
        writeTestFile(
            proofsPath(),
            QJsonDocument(QJsonObject{{QStringLiteral("proofs"), QJsonArray{altered}}}).toJson());
        // Without owner-only permissions the file would be ignored for its mode, and the test
        // would pass without comparing a single field.
        QFile::setPermissions(proofsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_FALSE(kept.begin(seedPath, manifest.databaseChecksumSHA256).proven);
    }
}

TEST_F(BibleCorpusInstallerTest, NoProofOfARefusedFileOrOfOneChangedJustBeforeItsCheck)
{
    BibleCorpusManifest wrong = manifest;
    wrong.databaseChecksumSHA256 = QString(64, u'e');
    EXPECT_FALSE(validateWith(proofs(), wrong));
    EXPECT_FALSE(QFileInfo::exists(proofsPath()));

    // Timestamps are coarse: a file changed a second before could change again unseen.
    ASSERT_TRUE(validateWith(proofs(1), manifest));
    // The check itself passed one second after the change, but it wasn't recorded. Looking it up
    // an hour later finds nothing; a check made three seconds after the change is kept, so the
    // threshold lies between the two.
    EXPECT_FALSE(proofs().begin(seedPath, manifest.databaseChecksumSHA256).proven);
    ASSERT_TRUE(validateWith(proofs(3), manifest));
    EXPECT_TRUE(proofs().begin(seedPath, manifest.databaseChecksumSHA256).proven);
}

TEST_F(BibleCorpusInstallerTest, ProofsOpenToOthersOrUnreadableAreIgnoredAndReplaced)
{
    const BibleValidationProofs kept = proofs();
    ASSERT_TRUE(validateWith(kept, manifest));
    // The proof's content stays correct; the group's read bit alone is enough to have it
    // disregarded.
    ASSERT_TRUE(QFile::setPermissions(
        proofsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    EXPECT_FALSE(kept.begin(seedPath, manifest.databaseChecksumSHA256).proven);

    QFile::remove(proofsPath());
    writeTestFile(proofsPath(), "{ not json");
    QFile::setPermissions(proofsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_FALSE(kept.begin(seedPath, manifest.databaseChecksumSHA256).proven);
    // Damaged proofs don't fail the validation. The file is checked in full again and the record
    // rewritten, which the next lookup confirms.
    ASSERT_TRUE(validateWith(kept, manifest));
    EXPECT_TRUE(kept.begin(seedPath, manifest.databaseChecksumSHA256).proven);
}

TEST_F(BibleCorpusInstallerTest, TheDefaultLocationIsInTheDataHome)
{
    BibleResult<QString> path = BibleCorpusInstaller::defaultDatabasePath(QStringLiteral("Velmo"));
    ASSERT_TRUE(path);
    // The end of the path alone is compared, because what comes before it depends on the user's
    // environment.
    EXPECT_TRUE(path.value().endsWith(QStringLiteral("/Velmo/Bible/velmo-bible.sqlite")));
}

// The shipped corpus is checked against the digest the program pins: a manifest naming another,
// or a file whose bytes differ, is refused as a changed corpus; the rest of the checks still
// run; the file the pin names passes.
TEST_F(BibleCorpusInstallerTest, APinnedCorpusIsTheOneItsPinNames)
{
    const QString extra = folder.filePath(QStringLiteral("extra.sqlite"));
    writeCorpus(extra, {QStringLiteral("CREATE INDEX idx_extra ON books(short_name);")});
    const QString altered = folder.filePath(QStringLiteral("altered.sqlite"));
    writeCorpus(altered, {});
    // Taken before the bytes below are appended, so this manifest and the pin copied from it agree
    // with each other but not with the file.
    const BibleCorpusManifest alteredManifest = manifestFor(altered);
    {
        // The block closes the file, which flushes the 16 added bytes to disk before any check
        // reads it.
        QFile file(altered);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Append));
        file.write(QByteArray(16, 0));
    }
    const ImportGuardError changed =
        ImportGuardError::checksumMismatch(QStringLiteral("velmo-bible.sqlite"));
    // A case expects at most one kind of failure: refusal for a checksum mismatch, storeOperation
    // for a later check. With neither set, the file must pass. The extra index has a matching
    // manifest and pin, which shows that a right pin doesn't skip the schema check.
    const struct {
        const char* name;
        QString path;
        BibleCorpusManifest manifest;
        QString pin;
        std::optional<ImportGuardError> refusal;
        QString storeOperation;
    } cases[] = {
        {"the pinned file", seedPath, manifest, manifest.databaseChecksumSHA256, std::nullopt, {}},
        {"a manifest naming another digest", seedPath, manifest, QString(64, u'e'), changed, {}},
        {"no pin", seedPath, manifest, QString(), changed, {}},
        {"bytes changed under the pinned digest",
         altered,
         alteredManifest,
         alteredManifest.databaseChecksumSHA256,
         changed,
         {}},
        {"an extra index", extra, manifestFor(extra), manifestFor(extra).databaseChecksumSHA256,
         std::nullopt, QStringLiteral("schema allowlist")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BibleResult<void> result =
            BibleCorpusInstaller::validatePinnedDatabase(c.path, c.manifest, c.pin, registry);
        if (c.refusal) {
            ASSERT_FALSE(result);
            EXPECT_EQ(result.error().importGuardError(), *c.refusal);
        } else if (!c.storeOperation.isEmpty()) {
            ASSERT_FALSE(result);
            // Asserted, not just expected, because the next line dereferences the pointer and
            // would crash on an error of another kind.
            ASSERT_TRUE(result.error().storeError()) << describe(result.error());
            EXPECT_EQ(result.error().storeError()->operation, c.storeOperation);
        } else {
            EXPECT_TRUE(result) << describe(result.error());
        }
    }
}

} // namespace
} // namespace BibleKit
