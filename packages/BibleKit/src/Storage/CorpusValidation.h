// The checks every corpus validator runs the same way, each pack with its own error texts: the
// schema version, foreign keys, the closed schema, the stored dataset versions against the
// manifest and the registry, and the stored licences against the registry; plus the common
// installation: a staged, verified copy renamed over the destination.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Importing/BibleDatasetManifest.h"
#include "BibleKit/Licensing/LicenseRegistry.h"
#include "BibleKit/Storage/BibleInstallResult.h"
#include "BibleKit/Storage/BibleValidationProofs.h"
#include "BibleKit/Storage/SQLiteDatabase.h"

#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace BibleKit::CorpusValidation {

// The error texts of one validator's provenance checks.
struct ProvenanceTexts {
    QString operation;
    // Followed by the dataset version id and ".".
    QString duplicateDatasetPrefix;
    QString datasetSetMessage;
    // Followed by the dataset version id and ".".
    QString metadataPrefix;
    // Set when a repeated licence key is refused, followed by the key and "."; else the later
    // row replaces the earlier.
    std::optional<QString> duplicateLicensePrefix;
    QString licensesMessage;
};

// Opens the file read-only without its memory map: the checks read every page, which through
// the map would stay resident for as long as the connection does.
BibleResult<std::unique_ptr<SQLiteDatabase>> openForChecks(const QString& databasePath);
// "PRAGMA user_version;", 0 without a row.
BibleResult<qint64> storedVersion(SQLiteDatabase& database);
// Fails with the operation and message when "PRAGMA foreign_key_check;" yields any row.
BibleResult<void> requireNoForeignKeyViolation(SQLiteDatabase& database, const QString& operation,
                                               const QString& message);
// Every "type:name" of sqlite_master, SQLite's own objects left out.
BibleResult<QSet<QString>> schemaObjects(SQLiteDatabase& database);
// The licence row key: the record's licence id, "|", its licence URL.
QString licenseRecordID(const LicenseRecord& record);
// The stored dataset versions equal the manifest's, each matching its manifest and its registry
// record and active, and the stored licences are exactly those of the records.
BibleResult<void> requireProvenance(SQLiteDatabase& database,
                                    const QList<BibleDatasetManifest>& datasets,
                                    const LicenseRegistry& registry, const ProvenanceTexts& texts);
// Fails with the operation and message unless the query's first row holds the expected count.
BibleResult<void> requireCount(SQLiteDatabase& database, const QString& sql, qint64 expected,
                               const QString& operation, const QString& message);
// Differ by less than a millisecond.
bool sameSeconds(double stored, const QDateTime& expected);

// The first present sidecar as a failure of the operation, named by its file name.
BibleResult<void> rejectSidecars(const QString& databasePath, bool withJournal,
                                 const QString& operation, const QString& messagePrefix);

// The data home (made when missing) / applicationFolderName / "Bible" / the pack id in lower
// case with every character but letters, digits and "-" turned into "-", and ".sqlite".
BibleResult<QString> packPath(const QString& packID, const QString& applicationFolderName);
// The data home (made when missing) / applicationFolderName / "Bible" / fileName.
BibleResult<QString> bibleDataPath(const QString& applicationFolderName, const QString& fileName);

// The first checks of a pack validator after its manifest's shape: the file's digest under the
// pack's label, no sidecar, every dataset allowed for bundling, the database opened read-only
// (integrity checked when asked) at schema version 1, no broken foreign key, the closed schema
// and the provenance. The digest and the foreign keys, which read the whole file, are left out
// when a proof holds them.
struct PackChecks {
    QString label;
    QString boundaryOperation;
    QString foreignKeyOperation;
    QString foreignKeyMessage;
    QString schemaOperation;
    ProvenanceTexts provenance;
};
BibleResult<std::unique_ptr<SQLiteDatabase>>
openCheckedPack(const QString& databasePath, const QString& databaseChecksumSHA256,
                const QList<BibleDatasetManifest>& datasets, const LicenseRegistry& registry,
                bool performIntegrityCheck, const QSet<QString>& allowedObjects,
                const PackChecks& checks, bool contentProven);
// Runs validate, telling it whether the proofs (when given) already hold the file's digest and
// foreign keys, and records a proof when it passes.
BibleResult<void> validateWithProofs(const BibleValidationProofs* proofs, const QString& path,
                                     const QString& expectedDigest,
                                     const std::function<BibleResult<void>(bool proven)>& validate);
// The manifest's datasets are neither empty nor any of them twice (by version or by id).
bool distinctDatasets(const QList<BibleDatasetManifest>& datasets);

struct Installation {
    QString seedPath;
    QString destinationPath;
    // The staging copy's name before its UUID, such as "velmo-bible.".
    QString stagingPrefix;
    bool journalSidecar = false;
    // The digest and full validation of a copy.
    std::function<BibleResult<void>(const QString& path)> validateCopy;
    // Whether an existing destination already is the seed; any failure counts as not.
    std::function<bool(const QString& path)> isCurrent;
};

// Keeps a current destination; otherwise copies the seed to an owner-only staging file in the
// destination's folder (made 0700 when missing), validates it and renames it over the
// destination. A failure removes the staging file and leaves the destination as it was.
BibleResult<BibleInstallResult> install(const Installation& installation);
// A pack's installation: the seed must validate; a destination with the manifest's digest that
// validates is current; the staging copy is named by the pack id.
BibleResult<BibleInstallResult>
installPack(const QString& seedPath, const QString& packID, const QString& databaseChecksumSHA256,
            const QString& destinationPath,
            const std::function<BibleResult<void>(const QString&)>& validate);

} // namespace BibleKit::CorpusValidation
