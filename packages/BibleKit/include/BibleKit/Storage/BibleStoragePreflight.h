// Two small storage services: whether a volume has room for a mandatory download, and the
// removal of legacy corpus copies whose content is one of the builds the caller declares safe
// to delete (a link, a folder or any other content is never touched).
#pragma once

#include "BibleKit/BibleResult.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace BibleKit {

struct BibleStoragePreflightResult {
    qint64 requiredBytes = 0;
    qint64 availableBytes = 0;

    BibleStoragePreflightResult() = default;
    // A negative count is stored as 0.
    BibleStoragePreflightResult(qint64 required, qint64 available);

    bool hasEnoughSpace() const { return availableBytes >= requiredBytes; }
    bool operator==(const BibleStoragePreflightResult&) const = default;
};

size_t qHash(const BibleStoragePreflightResult& result, size_t seed);

namespace BibleStoragePreflight {

// The bytes the volume holding the path (or its nearest existing parent) offers to the user;
// absent when it reports none.
BibleResult<std::optional<qint64>> availableBytes(const QString& path);
// Negative counts count as 0; a volume that reports nothing offers 0 bytes.
BibleResult<BibleStoragePreflightResult> checkMandatoryDownload(const QString& path,
                                                                qint64 archiveBytes,
                                                                qint64 installedBytes,
                                                                qint64 reserveBytes);
// The same from an already known capacity.
BibleStoragePreflightResult result(std::optional<qint64> available, qint64 archiveBytes,
                                   qint64 installedBytes, qint64 reserveBytes);

} // namespace BibleStoragePreflight

struct BibleLegacyCopyCandidate {
    QString databasePath;
    // Lower-cased by the constructor.
    QSet<QString> acceptedChecksumsSHA256;

    BibleLegacyCopyCandidate(QString path, const QSet<QString>& acceptedChecksums);
};

namespace BibleBundledCorpusMaintenance {

// Deletes, in order, each candidate that is a regular file (not a link) with an accepted digest,
// its "-wal", "-shm" and "-journal" files first; the others are skipped. Returns how many were
// deleted; the first file error ends the run, and copies already deleted stay deleted.
BibleResult<qint64> removeVerifiedLegacyCopies(const QList<BibleLegacyCopyCandidate>& candidates);

} // namespace BibleBundledCorpusMaintenance

} // namespace BibleKit
