/*
 * Unpacks a zstd-compressed SQLite database into a private folder named after its digest, or
 * returns the copy already there when it is intact. restore() drives the work: it checks the
 * catalogue entry and the archive, then looks for a usable target before it spends disk space.
 * decode() streams the archive into a staging file beside the target, and that file is verified
 * and made read-only before the rename gives it its final name. A failure on the way discards the
 * staging file.
 */
#include "BibleKit/Storage/BibleCompressedResource.h"

#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Storage/BibleStoragePreflight.h"
#include "CorpusFiles.h"
#include "CorpusValidation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <zstd.h>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace BibleKit::BibleCompressedResourceInstaller {
namespace {

// validEntry() enforces the first two limits, 32 MiB and 80 MiB, so the sum of databaseBytes and
// headroomBytes in restore() is at most 150994944 and cannot overflow.
constexpr qint64 maximumArchiveBytes = 33554432;
constexpr qint64 maximumDatabaseBytes = 83886080;
constexpr qint64 headroomBytes = 67108864;
constexpr size_t blockBytes = 65536;

BibleStoreError failure(const char* message)
{
    return {QStringLiteral("bundled compressed resource"), QString::fromUtf8(message)};
}

// The name becomes the last part of the target path, so it must be a bare file name in a small
// ASCII alphabet: "a/b.sqlite" fails the fileName() test, and "é.sqlite" fails on its first UTF-8
// byte.
bool validEntry(const BibleCompressedResource& resource)
{
    const QString& name = resource.filename;
    if (!name.endsWith(QStringLiteral(".sqlite")) || QFileInfo(name).fileName() != name)
        return false;
    for (const char c : name.toUtf8()) {
        const bool allowed = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                             (c >= 'A' && c <= 'Z') || c == '-' || c == '.' || c == '_';
        if (!allowed)
            return false;
    }
    return resource.archiveBytes >= 1 && resource.archiveBytes <= maximumArchiveBytes &&
           resource.databaseBytes >= 1 && resource.databaseBytes <= maximumDatabaseBytes &&
           SHA256Checksum::isValid(resource.archiveChecksumSHA256) &&
           SHA256Checksum::isValid(resource.databaseChecksumSHA256);
}

BibleResult<void> requireRegularFile(const QString& path)
{
    if (!CorpusFiles::isRegularFile(path))
        return failure("Arquivo de referências cruzadas inválido.");
    return {};
}

BibleResult<void> requirePrivateDirectory(const QString& path)
{
    if (BibleResult<void> made = CorpusFiles::makePrivateDirectory(path); !made)
        return made;
    if (!CorpusFiles::isPlainDirectory(path))
        return failure("Diretório de referências cruzadas inválido.");
    return {};
}

BibleResult<qint64> fileSize(const QString& path)
{
    // lstat describes the path itself, so a symbolic link would give the size of the link;
    // restore() tests for a regular file before each use.
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return CorpusFiles::systemError(path, errno);
    return qint64(status.st_size);
}

struct StreamDeleter {
    void operator()(ZSTD_DStream* stream) const { ZSTD_freeDStream(stream); }
};

// Reads up to `size` bytes, retrying interrupted reads; -1 on failure.
ssize_t readSome(int descriptor, char* data, size_t size)
{
    while (true) {
        const ssize_t read = ::read(descriptor, data, size);
        if (read >= 0 || errno != EINTR)
            return read;
    }
}

// Expects one zstd frame. maximumBytes is both the cap and the exact size required: output past it
// fails at once, and a shorter result fails when the frame ends.
BibleResult<void> decode(const QString& archivePath, const QString& stagingPath,
                         qint64 maximumBytes)
{
    const int archive =
        ::open(QFile::encodeName(archivePath).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (archive < 0)
        return CorpusFiles::systemError(archivePath, errno);
    const auto closeArchive = qScopeGuard([archive] { ::close(archive); });
    return CorpusFiles::writeNewFile(stagingPath, [&](int staging) -> BibleResult<void> {
        std::unique_ptr<ZSTD_DStream, StreamDeleter> stream(ZSTD_createDStream());
        if (!stream || ZSTD_isError(ZSTD_initDStream(stream.get())))
            return failure("Não foi possível preparar o recurso compactado.");
        std::unique_ptr<char[]> input(new char[blockBytes]);
        std::unique_ptr<char[]> output(new char[blockBytes]);
        ZSTD_inBuffer source{input.get(), 0, 0};
        qint64 written = 0;
        bool endOfInput = false;
        while (true) {
            // Refills only when the block is used up; pos and size both start at 0, so the first
            // pass reads. After end of file the loop goes on with empty input, so that the decoder
            // can hand over output it still holds.
            if (source.pos == source.size && !endOfInput) {
                const ssize_t read = readSome(archive, input.get(), blockBytes);
                if (read < 0)
                    return CorpusFiles::systemError(archivePath, errno);
                source = {input.get(), size_t(read), 0};
                endOfInput = read == 0;
            }
            ZSTD_outBuffer destination{output.get(), blockBytes, 0};
            const size_t consumedBefore = source.pos;
            const size_t code = ZSTD_decompressStream(stream.get(), &destination, &source);
            const qint64 produced = qint64(destination.pos);
            // Tested before the write, so the staging file does not grow past the declared size.
            // With maximumBytes 100000 and 65536 written, 34464 more bytes pass and 34465 fail.
            if (produced > maximumBytes - written)
                return failure("Recurso descompactado excede o tamanho declarado.");
            if (produced > 0) {
                if (BibleResult<void> appended =
                        CorpusFiles::writeAll(staging, output.get(), produced, stagingPath);
                    !appended)
                    return appended;
                written += produced;
            }
            if (ZSTD_isError(code))
                return failure("Recurso compactado inválido ou incompleto.");
            // Zero means the frame is complete and flushed. The one-byte read and the pos test
            // then find data after it, on disk or in the block already read.
            if (code == 0) {
                char extra = 0;
                const ssize_t more = readSome(archive, &extra, 1);
                if (more < 0)
                    return CorpusFiles::systemError(archivePath, errno);
                if (more != 0 || source.pos != source.size || written != maximumBytes)
                    return failure("Recurso compactado incompleto ou com dados excedentes.");
                return {};
            }
            // The decoder made no progress, as happens when a truncated archive has no more bytes
            // to give; without this exit the loop would not end.
            if (produced == 0 && source.pos == consumedBefore)
                return failure("Recurso compactado inválido ou incompleto.");
        }
    });
}

BibleResult<std::optional<qint64>> volumeCapacity(const QString& path)
{
    return BibleStoragePreflight::availableBytes(path);
}

// The copy holds the declared bytes: a proof of the pack's full check, or its size and digest.
BibleResult<bool> isIntact(const QString& target, const BibleCompressedResource& resource,
                           const BibleValidationProofs* proofs)
{
    // A proof spares the hashing. Without one the size is compared first, which settles a
    // truncated copy without reading it.
    if (proofs && proofs->begin(target, resource.databaseChecksumSHA256).proven)
        return true;
    BibleResult<qint64> size = fileSize(target);
    if (!size)
        return size.error();
    if (size.value() != resource.databaseBytes)
        return false;
    BibleResult<QString> digest = SHA256Checksum::digest(target);
    if (!digest)
        return digest.error();
    return digest.value() == resource.databaseChecksumSHA256.toLower();
}

} // namespace

BibleResult<QString> restore(const QString& archivePath, const BibleCompressedResource& resource,
                             const QString& folder, const CapacityReader& capacity,
                             const BibleValidationProofs* proofs)
{
    if (!validEntry(resource))
        return failure("Catálogo do recurso compactado inválido.");
    if (BibleResult<void> regular = requireRegularFile(archivePath); !regular)
        return regular.error();
    BibleResult<qint64> archiveSize = fileSize(archivePath);
    if (!archiveSize || archiveSize.value() != resource.archiveBytes)
        return failure("Tamanho do recurso compactado divergente.");
    if (BibleResult<void> verified = CorpusValidation::validateWithProofs(
            proofs, archivePath, resource.archiveChecksumSHA256,
            [&](bool proven) -> BibleResult<void> {
                if (proven)
                    return {};
                return SHA256Checksum::verify(archivePath, resource.archiveChecksumSHA256,
                                              resource.filename + QStringLiteral(".zst"));
            });
        !verified)
        return verified.error();

    // Lower case gives one folder per digest however the catalogue spells the hex, and a database
    // with another digest gets a folder of its own.
    const QString expectedDigest = resource.databaseChecksumSHA256.toLower();
    const QString versionFolder = QDir(folder).filePath(expectedDigest);
    for (const QString& directory : {folder, versionFolder}) {
        if (BibleResult<void> made = requirePrivateDirectory(directory); !made)
            return made.error();
    }

    const QString target = QDir(versionFolder).filePath(resource.filename);
    // Anything but a regular file at the target is an error, while a regular file with the wrong
    // content falls through and is replaced by the rename below.
    if (CorpusFiles::isPresent(target)) {
        if (BibleResult<void> regular = requireRegularFile(target); !regular)
            return regular.error();
        BibleResult<bool> intact = isIntact(target, resource, proofs);
        if (!intact)
            return intact.error();
        if (intact.value())
            return target;
    }

    BibleResult<std::optional<qint64>> available =
        capacity ? capacity(versionFolder) : volumeCapacity(versionFolder);
    if (!available)
        return available.error();
    // An unknown capacity counts as zero and is refused. A database of 10000000 bytes needs
    // 77108864 bytes free, headroom included.
    const qint64 room = available.value().value_or(0);
    if (room < 0 || room < resource.databaseBytes + headroomBytes)
        return failure(
            "Espaço insuficiente para preparar as referências cruzadas neste computador.");

    const QString staging = CorpusFiles::stagingPath(versionFolder, QStringLiteral(".restore-"),
                                                     QStringLiteral(".sqlite"));
    // Set up before decode() so that every later return removes the partial file; after a
    // successful rename the database no longer has this path.
    const auto cleanUp = qScopeGuard([&staging] { CorpusFiles::discard(staging); });
    if (BibleResult<void> decoded = decode(archivePath, staging, resource.databaseBytes); !decoded)
        return decoded.error();
    if (BibleResult<void> verified =
            SHA256Checksum::verify(staging, resource.databaseChecksumSHA256, resource.filename);
        !verified)
        return verified.error();
    // Done under the staging name, so the target is already read-only when it appears.
    if (::chmod(QFile::encodeName(staging).constData(), 0400) != 0)
        return CorpusFiles::systemError(staging, errno);
    // Tested again because the target may have changed during the unpacking.
    if (CorpusFiles::isPresent(target)) {
        if (BibleResult<void> regular = requireRegularFile(target); !regular)
            return regular.error();
    }
    if (BibleResult<void> renamed = CorpusFiles::renameInto(staging, target); !renamed)
        return renamed.error();
    return target;
}

} // namespace BibleKit::BibleCompressedResourceInstaller
