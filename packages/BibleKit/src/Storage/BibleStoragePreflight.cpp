/*
 * Works out whether a volume has room for a download and deletes old database copies whose
 * checksum is recognised. The space check asks the file system for free bytes, adds up what is
 * needed and returns both numbers, leaving the decision to the caller. The removal walks a list of
 * candidates, hashes each file and unlinks only those with an accepted digest.
 */
#include "BibleKit/Storage/BibleStoragePreflight.h"

#include "BibleKit/Importing/SHA256Checksum.h"
#include "CorpusFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>

#include <cerrno>
#include <sys/statvfs.h>
#include <unistd.h>

namespace BibleKit {

// Negative inputs become 0, so a result never carries a negative size.
BibleStoragePreflightResult::BibleStoragePreflightResult(qint64 required, qint64 available)
    : requiredBytes(std::max<qint64>(required, 0)), availableBytes(std::max<qint64>(available, 0))
{
}

size_t qHash(const BibleStoragePreflightResult& result, size_t seed)
{
    return qHashMulti(seed, result.requiredBytes, result.availableBytes);
}

BibleResult<std::optional<qint64>> BibleStoragePreflight::availableBytes(const QString& path)
{
    // statvfs needs a path that exists, but the target may not have been created yet. The loop
    // climbs to the nearest existing parent: with only /data present, /data/a/b ends at /data. It
    // stops at the root, whose parent is itself.
    QString existing = QFileInfo(path).absoluteFilePath();
    while (!CorpusFiles::isPresent(existing) && QFileInfo(existing).path() != existing)
        existing = QFileInfo(existing).path();
    struct statvfs volume {};
    if (::statvfs(QFile::encodeName(existing).constData(), &volume) != 0)
        return CorpusFiles::systemError(existing, errno);
    // A block size of 0 gives no usable figure, so the answer is empty, not an error.
    if (volume.f_frsize == 0)
        return std::optional<qint64>();
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize. The product is
    // capped so that it fits a signed 64-bit number.
    const unsigned long long bytes =
        static_cast<unsigned long long>(volume.f_bavail) * volume.f_frsize;
    return std::optional<qint64>(
        qint64(std::min<unsigned long long>(bytes, std::numeric_limits<qint64>::max())));
}

// Archive, installed size and reserve are summed because they may be on disk together: 100, 300
// and 50 require 450. An unknown free size counts as 0.
BibleStoragePreflightResult BibleStoragePreflight::result(std::optional<qint64> available,
                                                          qint64 archiveBytes,
                                                          qint64 installedBytes,
                                                          qint64 reserveBytes)
{
    const qint64 required = std::max<qint64>(archiveBytes, 0) +
                            std::max<qint64>(installedBytes, 0) + std::max<qint64>(reserveBytes, 0);
    return BibleStoragePreflightResult(required, available.value_or(0));
}

BibleResult<BibleStoragePreflightResult>
BibleStoragePreflight::checkMandatoryDownload(const QString& path, qint64 archiveBytes,
                                              qint64 installedBytes, qint64 reserveBytes)
{
    BibleResult<std::optional<qint64>> available = availableBytes(path);
    if (!available)
        return available.error();
    return result(available.value(), archiveBytes, installedBytes, reserveBytes);
}

BibleLegacyCopyCandidate::BibleLegacyCopyCandidate(QString path,
                                                   const QSet<QString>& acceptedChecksums)
    : databasePath(std::move(path))
{
    // Lower case matters because the later set lookup is case-sensitive.
    for (const QString& checksum : acceptedChecksums)
        acceptedChecksumsSHA256.insert(checksum.toLower());
}

// Returns how many databases were deleted. The first failure ends the run, and copies deleted
// before it stay deleted.
BibleResult<qint64> BibleBundledCorpusMaintenance::removeVerifiedLegacyCopies(
    const QList<BibleLegacyCopyCandidate>& candidates)
{
    qint64 removed = 0;
    for (const BibleLegacyCopyCandidate& candidate : candidates) {
        const QString& path = candidate.databasePath;
        if (!CorpusFiles::isPresent(path) || !CorpusFiles::isRegularFile(path))
            continue;
        BibleResult<QString> digest = SHA256Checksum::digest(path);
        if (!digest)
            return digest.error();
        if (!candidate.acceptedChecksumsSHA256.contains(digest.value()))
            continue;
        // Sidecars go first: if that fails, the database is still there for a later run to
        // recognise.
        if (BibleResult<void> sidecars = CorpusFiles::removeSidecars(path, true); !sidecars)
            return sidecars.error();
        if (::unlink(QFile::encodeName(path).constData()) != 0)
            return CorpusFiles::systemError(path, errno);
        ++removed;
    }
    return removed;
}

} // namespace BibleKit
