// Whether a cross-reference pack database is exactly what its manifest and the reviewed licence
// registry describe (datasets, licences, the one completed import and its counts), and the
// installation of a writable copy. Databases are only opened read-only; the first difference
// refuses the file.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Importing/BibleEvidencePackManifest.h"
#include "BibleKit/Licensing/LicenseRegistry.h"
#include "BibleKit/Storage/BibleInstallResult.h"

namespace BibleKit {

class BibleValidationProofs;

struct BibleEvidencePackDescriptor {
    QString databasePath;
    BibleEvidencePackManifest manifest;
};

namespace BibleEvidencePackInstaller {

// As the academic pack's: "velmo-bible-cross-references.sqlite" for the shipped pack.
BibleResult<QString> defaultDatabasePath(const QString& packID,
                                         const QString& applicationFolderName);
BibleResult<void> validateDatabase(const QString& databasePath,
                                   const BibleEvidencePackManifest& manifest,
                                   const LicenseRegistry& registry, bool performIntegrityCheck,
                                   const BibleValidationProofs* proofs = nullptr);
BibleResult<BibleInstallResult> installIfNeeded(const BibleEvidencePackDescriptor& seed,
                                                const QString& destinationPath,
                                                const LicenseRegistry& registry);

} // namespace BibleEvidencePackInstaller

} // namespace BibleKit
