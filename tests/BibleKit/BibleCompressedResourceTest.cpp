/*
 * Exercises the restore of a zstd-compressed database into a private folder named by the
 * database's digest. The fixture writes an archive and a catalogue entry describing it, then run
 * passes both to BibleCompressedResourceInstaller::restore with a capacity reader and, optionally,
 * validation proofs. Tests spoil one thing at a time, in the archive, the entry, the target or the
 * free space, and compare the exact error. Proofs pass from one start to the next through a file
 * in the temporary folder, so each proof must be recorded after the last change to the file it
 * covers.
 */
#include "BibleKit/Storage/BibleCompressedResource.h"
#include "BibleKit/Importing/SHA256Checksum.h"

#include "BibleCorpusFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zstd.h>

namespace BibleKit {
namespace {

// The operation that expectFailure looks for in store errors. Digest mismatches are import guard
// errors instead, so the tests compare those separately.
const QString restoreOperation = QStringLiteral("bundled compressed resource");

QByteArray compressed(const QByteArray& data)
{
    // ZSTD_compressBound gives the largest size the compressed data can take, so the buffer starts
    // at that worst case and is cut to the size actually written.
    QByteArray out(qsizetype(ZSTD_compressBound(size_t(data.size()))), Qt::Uninitialized);
    const size_t size =
        ZSTD_compress(out.data(), size_t(out.size()), data.constData(), size_t(data.size()), 3);
    out.resize(qsizetype(size));
    return out;
}

int modeOf(const QString& path)
{
    // lstat describes a link itself rather than the file it points to. The struct starts zeroed so
    // that a failed call reads as mode 0, which no test expects.
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return int(status.st_mode & 0777);
}

BibleResult<std::optional<qint64>> plenty(const QString&)
{
    // 2^40 bytes, 1 TiB, so that free space never decides the result of a test that is not about
    // it.
    return std::optional<qint64>(qint64(1) << 40);
}

class BibleCompressedResourceTest : public testing::Test {
protected:
    void SetUp() override
    {
        // 15 + 200000 + 3 = 200018 bytes. Only the opening text resembles a database, which is
        // enough because the restore compares size and digest.
        database = QByteArray("SQLite format 3") + QByteArray(200000, 'x') + QByteArray("end");
        useArchive(compressed(database), database);
    }

    // The archive's size and digest are always taken from the bytes written, so a test that passes
    // a different declaredDatabase, or damaged archive bytes, gets past the archive checks and
    // fails while decoding or after it. The database digest is declared in upper case while
    // target() expects a lower-case folder name, so every restore also covers that conversion.
    void useArchive(const QByteArray& archive, const QByteArray& declaredDatabase)
    {
        archivePath = folder.filePath(QStringLiteral("pack.sqlite.zst"));
        writeTestFile(archivePath, archive);
        resource = {QStringLiteral("pack.sqlite"), archive.size(), SHA256Checksum::digest(archive),
                    declaredDatabase.size(), SHA256Checksum::digest(declaredDatabase).toUpper()};
    }

    // Follows the current resource: after useArchive declares another database, this path and
    // leftovers() point to another folder.
    QString target() const
    {
        return QDir(bundled()).filePath(resource.databaseChecksumSHA256.toLower() +
                                        QStringLiteral("/pack.sqlite"));
    }
    QString bundled() const { return folder.filePath(QStringLiteral("Bible/Bundled")); }

    BibleResult<QString>
    run(const BibleCompressedResourceInstaller::CapacityReader& capacity = plenty,
        const BibleValidationProofs* proofs = nullptr)
    {
        return BibleCompressedResourceInstaller::restore(archivePath, resource, bundled(),
                                                         capacity, proofs);
    }

    QString proofsPath() const { return folder.filePath(QStringLiteral("cache/proofs.json")); }

    // A start with proofs, as the program's: the archive's check is the restore's to keep, the
    // copy's is the pack validator's, recorded here as that validator records it once it passed.
    BibleResult<QString> startWithProofs()
    {
        const BibleValidationProofs proofs = proofsAfterChangeOf(archivePath, proofsPath());
        BibleResult<QString> restored = run(plenty, &proofs);
        // The copy's proof is taken from the file at target(), which is sure to be there only
        // after a successful restore.
        if (restored)
            recordCopy();
        return restored;
    }

    void recordCopy() const
    {
        const BibleValidationProofs proofs = proofsAfterChangeOf(target(), proofsPath());
        proofs.record(proofs.begin(target(), resource.databaseChecksumSHA256));
    }

    // Builds a new proofs object each time, so a true answer comes from what was kept at
    // proofsPath() and not from the memory of an earlier object.
    bool proven(const QString& path, const QString& digest) const
    {
        return proofsAfterChangeOf(path, proofsPath()).begin(path, digest).proven;
    }

    QByteArray contents(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList leftovers() const
    {
        // The temporary names begin with a dot, so they are listed only with QDir::Hidden. A
        // folder that does not exist gives an empty list.
        return QDir(QFileInfo(target()).path())
            .entryList(QDir::Files | QDir::Hidden | QDir::System)
            .filter(QStringLiteral(".restore-"));
    }

    void expectFailure(const BibleResult<QString>& result, const QString& message)
    {
        expectStoreError(result, restoreOperation, message);
    }

    QTemporaryDir folder;
    QByteArray database;
    QString archivePath;
    BibleCompressedResource resource;
};

TEST_F(BibleCompressedResourceTest, RestoresOnceIntoAPrivateFolderNamedByTheDigest)
{
    BibleResult<QString> restored = run();
    ASSERT_TRUE(restored) << restored.error().description().toStdString();
    EXPECT_EQ(restored.value(), target());
    QFile file(target());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), database);
    EXPECT_EQ(modeOf(target()), 0400);
    EXPECT_EQ(modeOf(QFileInfo(target()).path()), 0700);
    EXPECT_TRUE(leftovers().isEmpty());

    // A second run must accept the existing copy before it asks for free space; if it asked, this
    // reader's error would make it fail.
    const auto failingCapacity = [](const QString&) -> BibleResult<std::optional<qint64>> {
        return BibleError::file(QStringLiteral("volume"), QStringLiteral("não lido"));
    };
    BibleResult<QString> again = run(failingCapacity);
    ASSERT_TRUE(again) << again.error().description().toStdString();
    EXPECT_EQ(again.value(), target());
}

TEST_F(BibleCompressedResourceTest, AnAlteredCopyIsDecodedAgain)
{
    // The restored copy has mode 0400, so it must be made writable before the test can overwrite
    // it.
    ASSERT_TRUE(run());
    ::chmod(QFile::encodeName(target()).constData(), 0600);
    writeTestFile(target(), QByteArray("truncated"));
    ASSERT_TRUE(run());
    QFile file(target());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), database);
}

TEST_F(BibleCompressedResourceTest, ASecondStartReadsNeitherTheArchiveNorTheCopyItsProofsHold)
{
    const BibleValidationProofs first = proofsAfterChangeOf(archivePath, proofsPath());
    BibleResult<QString> restored = run(plenty, &first);
    ASSERT_TRUE(restored) << describe(restored.error());
    EXPECT_TRUE(proven(archivePath, resource.archiveChecksumSHA256));
    // The digest alone does not prove the copy: its validator checks the foreign keys too.
    EXPECT_FALSE(proven(target(), resource.databaseChecksumSHA256));
    recordCopy();
    ASSERT_TRUE(proven(target(), resource.databaseChecksumSHA256));

    // What is not read cannot be found spoiled: both files spoiled and proven as they are now
    // are neither hashed nor decoded again, which without the proofs is refused.
    ::chmod(QFile::encodeName(target()).constData(), 0600);
    // Both spoiled files keep their declared sizes, so only reading their contents could reveal
    // the change.
    const QByteArray spoiledCopy = QByteArray(database.size(), 's');
    writeTestFile(target(), spoiledCopy);
    writeTestFile(archivePath, QByteArray(resource.archiveBytes, 's'));
    const BibleValidationProofs proofs = proofsAfterChangeOf(archivePath, proofsPath());
    proofs.record(proofs.begin(archivePath, resource.archiveChecksumSHA256));
    recordCopy();
    BibleResult<QString> again = run(plenty, &proofs);
    ASSERT_TRUE(again) << describe(again.error());
    EXPECT_EQ(contents(target()), spoiledCopy);

    // Without proofs the copy is hashed and rejected, and the archive needed to replace it fails
    // its own digest too.
    BibleResult<QString> checked = run();
    ASSERT_FALSE(checked);
    EXPECT_EQ(checked.error().importGuardError(),
              ImportGuardError::checksumMismatch(QStringLiteral("pack.sqlite.zst")));
}

TEST_F(BibleCompressedResourceTest, AFileChangedAfterItsProofIsReadWholeAgain)
{
    // The replacement has the same size and is moved in by renaming, so the path leads to a new
    // inode while its name and length stay as they were.
    const auto replaced = [&](const QString& path) {
        const QString other = path + QStringLiteral(".new");
        writeTestFile(other, QByteArray(QFileInfo(path).size(), 'r'));
        replaceUnderItsName(path, other);
    };
    const struct {
        const char* change;
        std::function<void(const QString&)> apply;
        bool resized;
    } changes[] = {
        {"truncated", truncateFile, true},
        {"a byte rewritten in place, the same size, a later modification time",
         rewriteAByteInPlace, false},
        {"replaced by another file of its size under its name", replaced, false},
    };
    const BibleCompressedResource declared = resource;
    for (const auto& change : changes) {
        SCOPED_TRACE(change.change);
        for (const bool archive : {true, false}) {
            SCOPED_TRACE(archive ? "the archive" : "the restored copy");
            // Clears the proofs file along with the archive and the copy, so no proof from an
            // earlier round survives. The comparison with declared below confirms that compressing
            // the same data again gives the same entry.
            ASSERT_TRUE(QDir(folder.path()).removeRecursively());
            ASSERT_TRUE(QDir().mkpath(folder.path()));
            useArchive(compressed(database), database);
            ASSERT_EQ(resource, declared);
            ASSERT_TRUE(startWithProofs());

            const QString path = archive ? archivePath : target();
            if (!archive)
                ::chmod(QFile::encodeName(target()).constData(), 0600);
            change.apply(path);
            const BibleValidationProofs proofs = proofsAfterChangeOf(path, proofsPath());
            BibleResult<QString> restored = run(plenty, &proofs);
            // The size is compared before the digest, so a truncated archive reports its size and
            // the two changes that keep the size report a checksum. An altered archive is refused
            // even though the restored copy is still good, and that copy is left alone.
            if (archive && change.resized) {
                expectFailure(restored, QStringLiteral("Tamanho do recurso compactado divergente."));
            } else if (archive) {
                ASSERT_FALSE(restored);
                EXPECT_EQ(restored.error().importGuardError(),
                          ImportGuardError::checksumMismatch(QStringLiteral("pack.sqlite.zst")));
                EXPECT_EQ(contents(target()), database);
            } else {
                // The copy read whole no longer matches: it is decoded again from the archive.
                ASSERT_TRUE(restored) << describe(restored.error());
                EXPECT_EQ(contents(target()), database);
                EXPECT_EQ(modeOf(target()), 0400);
            }
        }
    }
}

TEST_F(BibleCompressedResourceTest, LinksAndFoldersAtTheTargetAreRefusedAndKept)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target()).path()));
    // The link points to nothing, so a check that followed it would take the target for absent.
    // The restore must notice the link itself and leave it in place.
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("nowhere")), target()));
    expectFailure(run(), QStringLiteral("Arquivo de referências cruzadas inválido."));
    EXPECT_TRUE(QFileInfo(target()).isSymLink());

    QFile::remove(target());
    ASSERT_TRUE(QDir().mkpath(target()));
    expectFailure(run(), QStringLiteral("Arquivo de referências cruzadas inválido."));
    EXPECT_TRUE(QFileInfo(target()).isDir());
}

TEST_F(BibleCompressedResourceTest, ALinkedFolderIsRefused)
{
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("elsewhere"))));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("Bible"))));
    // Here the link stands in for the whole Bundled folder, so the error names the directory and
    // not the file.
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("elsewhere")), bundled()));
    expectFailure(run(), QStringLiteral("Diretório de referências cruzadas inválido."));
}

TEST_F(BibleCompressedResourceTest, CatalogueEntriesAreChecked)
{
    const BibleCompressedResource good = resource;
    for (const QString& name : {QStringLiteral("pack.sqlite.zst"), QStringLiteral("../pack.sqlite"),
                                QStringLiteral("a/pack.sqlite"), QStringLiteral("my pack.sqlite"),
                                QStringLiteral("pacóte.sqlite"), QStringLiteral("pack.db")}) {
        // Each round starts again from the good entry, so only one field is wrong. The archive on
        // disk stays intact, and the catalogue message shows that the entry is judged before the
        // file is measured.
        resource = good;
        resource.filename = name;
        expectFailure(run(), QStringLiteral("Catálogo do recurso compactado inválido."));
    }
    // 33554433 is 32 MiB plus one byte; the database sizes below use 80 MiB plus one byte,
    // 83886081.
    for (const qint64 bytes : {qint64(0), qint64(33554433)}) {
        resource = good;
        resource.archiveBytes = bytes;
        expectFailure(run(), QStringLiteral("Catálogo do recurso compactado inválido."));
    }
    for (const qint64 bytes : {qint64(0), qint64(83886081)}) {
        resource = good;
        resource.databaseBytes = bytes;
        expectFailure(run(), QStringLiteral("Catálogo do recurso compactado inválido."));
    }
    resource = good;
    resource.archiveChecksumSHA256 = QStringLiteral("abc");
    expectFailure(run(), QStringLiteral("Catálogo do recurso compactado inválido."));
}

TEST_F(BibleCompressedResourceTest, TheArchiveIsMeasuredThenHashed)
{
    resource.archiveBytes -= 1;
    expectFailure(run(), QStringLiteral("Tamanho do recurso compactado divergente."));

    // With the size right again the run reaches the digest. Sixty-four hex digits are well formed,
    // unlike "abc" in the catalogue test, so the refusal comes from comparing them with the
    // archive.
    resource.archiveBytes += 1;
    resource.archiveChecksumSHA256 = QString(64, u'0');
    BibleResult<QString> mismatch = run();
    ASSERT_FALSE(mismatch);
    EXPECT_EQ(mismatch.error().importGuardError(),
              ImportGuardError::checksumMismatch(QStringLiteral("pack.sqlite.zst")));
}

TEST_F(BibleCompressedResourceTest, FreeSpaceNeedsTheDatabaseAndHeadroom)
{
    // 200018 + 67108864 (64 MiB) = 67308882 bytes. One byte less is refused and exactly this much
    // is enough. The refused runs place no copy, so the last run still has to ask for the space.
    const qint64 needed = resource.databaseBytes + 67108864;
    expectFailure(
        run([needed](const QString&) -> BibleResult<std::optional<qint64>> {
            return std::optional<qint64>(needed - 1);
        }),
        QStringLiteral(
            "Espaço insuficiente para preparar as referências cruzadas neste computador."));
    expectFailure(
        run([](const QString&) -> BibleResult<std::optional<qint64>> {
            // An empty optional is a capacity that could not be determined, and it counts as too
            // little space.
            return std::optional<qint64>();
        }),
        QStringLiteral(
            "Espaço insuficiente para preparar as referências cruzadas neste computador."));
    EXPECT_TRUE(run([needed](const QString&) -> BibleResult<std::optional<qint64>> {
        return std::optional<qint64>(needed);
    }));
}

TEST_F(BibleCompressedResourceTest, TheDecodedSizeMustBeExact)
{
    // The first case decodes 200018 bytes against 200017 declared and is stopped for excess. The
    // second decodes 200017 against 200018 and ends short.
    const QByteArray shorter = database.left(database.size() - 1);
    useArchive(compressed(database), shorter);
    expectFailure(run(), QStringLiteral("Recurso descompactado excede o tamanho declarado."));
    EXPECT_TRUE(leftovers().isEmpty());

    useArchive(compressed(shorter), database);
    expectFailure(run(), QStringLiteral("Recurso compactado incompleto ou com dados excedentes."));
    EXPECT_TRUE(leftovers().isEmpty());

    // The frame itself is complete and of the right size; the four bytes after it are what make
    // the archive unacceptable.
    useArchive(compressed(database) + QByteArray("tail"), database);
    expectFailure(run(), QStringLiteral("Recurso compactado incompleto ou com dados excedentes."));

    // Half a frame and plain text both fail in the decoder, with a message different from that for
    // a wrong length.
    const QByteArray whole = compressed(database);
    useArchive(whole.left(whole.size() / 2), database);
    expectFailure(run(), QStringLiteral("Recurso compactado inválido ou incompleto."));

    useArchive(QByteArray("not a zstd archive at all"), database);
    expectFailure(run(), QStringLiteral("Recurso compactado inválido ou incompleto."));
    EXPECT_TRUE(leftovers().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(target()));
}

TEST_F(BibleCompressedResourceTest, ADecodedFileWithAnotherDigestIsNotPlaced)
{
    // The same length as the declared database, so the size check passes and only the digest
    // differs. The error names pack.sqlite and not the archive, whose own digest matched.
    const QByteArray other = QByteArray(database.size(), 'y');
    useArchive(compressed(other), database);
    BibleResult<QString> restored = run();
    ASSERT_FALSE(restored);
    EXPECT_EQ(restored.error().importGuardError(),
              ImportGuardError::checksumMismatch(QStringLiteral("pack.sqlite")));
    EXPECT_TRUE(leftovers().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(target()));
}

} // namespace
} // namespace BibleKit
