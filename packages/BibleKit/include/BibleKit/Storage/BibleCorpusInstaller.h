// Whether a main corpus database (the shipped corpus or an optional translation, which has the
// same form) is exactly what its manifest and the reviewed licence registry describe, and the
// installation of a writable copy from the shipped one. Databases are only opened read-only;
// nothing is repaired: the first difference refuses the file.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Importing/BibleCorpusManifest.h"
#include "BibleKit/Licensing/LicenseRegistry.h"
#include "BibleKit/Storage/BibleInstallResult.h"

#include <QString>

namespace BibleKit {

class BibleValidationProofs;

// The database to install from.
struct BibleSeedDescriptor {
    QString databasePath;
    BibleCorpusManifest manifest;
};

namespace BibleCorpusInstaller {

// The data home (made when missing) / applicationFolderName / "Bible" / "velmo-bible.sqlite".
BibleResult<QString> defaultDatabasePath(const QString& applicationFolderName);
// The file's digest against the manifest (label "velmo-bible.sqlite"), then every check of the
// database: no "-wal" or "-shm" beside it, the manifest's licences, no dataset twice, the
// integrity check when asked, the schema version, foreign keys, the closed schema, the stored
// dataset versions and licences. With proofs, the digest and the foreign keys of a file they
// hold unchanged are not read again, and a file that passes is added to them.
BibleResult<void> validateDatabase(const QString& databasePath, const BibleCorpusManifest& manifest,
                                   const LicenseRegistry& registry, bool performIntegrityCheck,
                                   const BibleValidationProofs* proofs = nullptr);
// The same for a database whose digest the program itself pins (the shipped corpus), without the
// integrity check: a manifest naming another digest is refused, and once the file's digest
// matches, its bytes are the ones the corpus build made and checked, foreign keys included, so
// those are not read again.
BibleResult<void> validatePinnedDatabase(const QString& databasePath,
                                         const BibleCorpusManifest& manifest,
                                         const QString& pinnedChecksumSHA256,
                                         const LicenseRegistry& registry,
                                         const BibleValidationProofs* proofs = nullptr);
// installed, updated or alreadyCurrent. The seed is verified first and then its staged copy; a
// refusal leaves the destination as it was, and a refused seed writes nothing.
BibleResult<BibleInstallResult> installIfNeeded(const BibleSeedDescriptor& seed,
                                                const QString& destinationPath,
                                                const LicenseRegistry& registry);

} // namespace BibleCorpusInstaller

} // namespace BibleKit
