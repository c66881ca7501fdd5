// A corpus database shipped compressed with Zstandard, and its restore into a private folder of
// the application's data: the catalogue entry is checked, the archive measured and hashed before
// it is read, the decoding bounded by the declared size, the result hashed, made read-only and
// moved into place with one atomic rename. Links and non-regular files are refused wherever a
// file is read or replaced. With proofs, a file whose check they hold is not hashed again.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Storage/BibleValidationProofs.h"

#include <QString>

#include <functional>

namespace BibleKit {

struct BibleCompressedResource {
    // The decoded database's name, ending in ".sqlite"; the archive is this name and ".zst".
    QString filename;
    qint64 archiveBytes = 0;
    QString archiveChecksumSHA256;
    qint64 databaseBytes = 0;
    QString databaseChecksumSHA256;

    bool operator==(const BibleCompressedResource&) const = default;
};

namespace BibleCompressedResourceInstaller {

// The bytes the volume of a path offers to the user; absent when it reports none.
using CapacityReader = std::function<BibleResult<std::optional<qint64>>(const QString& path)>;

// The restored database: folder / lower-case database digest (mode 0700) / filename (mode
// 0400). An intact copy already there is returned without decoding. Failures of its own checks
// are store errors of the operation "bundled compressed resource"; a failure changes nothing it
// found and leaves no staging file. The capacity reader is the volume's, unless a test gives one.
// The proofs, when given, spare hashing the archive, whose passed check is recorded, and the
// copy, when the pack's validator recorded its full check (digest and foreign keys): a proof of
// the digest alone would let that validator skip its foreign keys too.
BibleResult<QString> restore(const QString& archivePath, const BibleCompressedResource& resource,
                             const QString& folder, const CapacityReader& capacity = {},
                             const BibleValidationProofs* proofs = nullptr);

} // namespace BibleCompressedResourceInstaller

} // namespace BibleKit
