// Whether an academic pack database is exactly what its manifest and the reviewed licence
// registry describe (datasets, licences, counts and the record of the build that wrote it), and
// the installation of a writable copy. Databases are only opened read-only; the first
// difference refuses the file.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Importing/BibleAcademicPackManifest.h"
#include "BibleKit/Licensing/LicenseRegistry.h"
#include "BibleKit/Storage/BibleInstallResult.h"

namespace BibleKit {

class BibleValidationProofs;

struct BibleAcademicPackDescriptor {
    QString databasePath;
    BibleAcademicPackManifest manifest;
};

namespace BibleAcademicPackInstaller {

// The data home (made when missing) / applicationFolderName / "Bible" / the pack id in lower
// case, every character but letters, digits and "-" turned into "-", and ".sqlite".
BibleResult<QString> defaultDatabasePath(const QString& packID,
                                         const QString& applicationFolderName);
BibleResult<void> validateDatabase(const QString& databasePath,
                                   const BibleAcademicPackManifest& manifest,
                                   const LicenseRegistry& registry, bool performIntegrityCheck,
                                   const BibleValidationProofs* proofs = nullptr);
// installed, updated or alreadyCurrent; a refused seed touches nothing, a refused copy leaves
// the destination as it was.
BibleResult<BibleInstallResult> installIfNeeded(const BibleAcademicPackDescriptor& seed,
                                                const QString& destinationPath,
                                                const LicenseRegistry& registry);

} // namespace BibleAcademicPackInstaller

} // namespace BibleKit
