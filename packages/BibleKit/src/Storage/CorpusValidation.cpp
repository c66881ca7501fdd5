/*
 * Checks that a corpus database is the one its manifest declares, and puts a validated copy in
 * place. openCheckedPack works from the outside in: digest, sidecars and licence rules come before
 * the file is opened, then version, foreign keys, object names and provenance, and the first
 * mismatch ends the run. validateWithProofs tells a validator whether the digest and foreign-key
 * passes can be left out. install validates a staged copy through a callback before renaming it,
 * and installPack supplies the callbacks for a pack.
 */
#include "CorpusValidation.h"

#include "BibleKit/Importing/ImportGuard.h"
#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Storage/SQLiteStatement.h"
#include "CorpusFiles.h"
#include "CorpusRows.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include <cmath>

namespace BibleKit::CorpusValidation {
namespace {

// One dataset_versions row without its id, which serves as the key of the map holding it. It is
// filled by position in requireProvenance, so the members must keep the order of that SELECT.
struct StoredDataset {
    QString datasetID;
    QString sourceID;
    QString displayName;
    QString sourceVersion;
    QString sourceURL;
    QString licenseRecordID;
    double retrievedAt = 0;
    QString checksumSHA256;
    QString attribution;
    QString policy;
    std::optional<QString> modifications;
    bool isActive = false;
};

// One licences row without its key. The defaulted equality lets requireProvenance compare whole
// maps of these in one step.
struct StoredLicense {
    QString licenseID;
    QString licenseURL;
    QString canonicalName;

    bool operator==(const StoredLicense&) const = default;
};

BibleStoreError provenanceError(const ProvenanceTexts& texts, const QString& message)
{
    return {texts.operation, message};
}

// The licence key and the policy are compared with the registry's record, the rest with the
// manifest. Texts must be identical, the URL in the spelling QUrl::toString gives; only the time
// has a tolerance. A row that agrees in everything but is inactive still fails.
bool matches(const StoredDataset& stored, const BibleDatasetManifest& manifest,
             const LicenseRecord& record)
{
    return stored.datasetID == manifest.datasetID && stored.sourceID == manifest.sourceID &&
           stored.displayName == manifest.displayName &&
           stored.sourceVersion == manifest.sourceVersion &&
           stored.sourceURL == manifest.sourceURL.toString() &&
           stored.licenseRecordID == licenseRecordID(record) &&
           sameSeconds(stored.retrievedAt, manifest.retrievedAt) &&
           stored.checksumSHA256 == manifest.checksumSHA256 &&
           stored.attribution == manifest.attribution && stored.policy == rawValue(record.policy) &&
           stored.modifications == manifest.modifications && stored.isActive;
}

} // namespace

BibleResult<std::unique_ptr<SQLiteDatabase>> openForChecks(const QString& databasePath)
{
    // The last argument leaves the memory map off. A caller that keeps the connection turns it on
    // after its checks, as openCheckedPack does.
    return SQLiteDatabase::open(databasePath, true, false);
}

BibleResult<qint64> storedVersion(SQLiteDatabase& database)
{
    return database.userVersion();
}

BibleResult<void> requireNoForeignKeyViolation(SQLiteDatabase& database, const QString& operation,
                                               const QString& message)
{
    BibleResult<SQLiteStatement> statement =
        SQLiteStatement::prepare(database, QStringLiteral("PRAGMA foreign_key_check;"));
    if (!statement)
        return statement.error();
    BibleResult<bool> row = statement.value().step();
    if (!row)
        return row.error();
    if (row.value())
        return BibleStoreError{operation, message};
    return {};
}

BibleResult<QSet<QString>> schemaObjects(SQLiteDatabase& database)
{
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        database,
        QStringLiteral("SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%';"));
    if (!statement)
        return statement.error();
    QSet<QString> objects;
    BibleResult<void> read =
        CorpusRows::forEachRow(statement.value(), [&](const SQLiteStatement& row) {
            // The type is part of the entry, as in "table:licenses", so a view standing in for a
            // table of the same name gives a different set.
            objects.insert(row.columnText(0) + u':' + row.columnText(1));
            return BibleResult<void>();
        });
    if (!read)
        return read.error();
    return objects;
}

// The key must match the stored license_record_id character for character. One licence id under
// two URLs makes two separate records.
QString licenseRecordID(const LicenseRecord& record)
{
    return record.licenseID + u'|' + record.licenseURL.toString();
}

bool sameSeconds(double stored, const QDateTime& expected)
{
    // The stored value is a double, so equality would be fragile. For an expected 1700000000250
    // ms, a stored 1700000000.2504 passes and 1700000000.252 does not.
    return std::abs(stored - double(expected.toMSecsSinceEpoch()) / 1000.0) < 0.001;
}

// Works in two stages that cannot be swapped: the dataset pass also gathers the licences its
// registry records call for, and the licence pass compares the stored table with that collection.
BibleResult<void> requireProvenance(SQLiteDatabase& database,
                                    const QList<BibleDatasetManifest>& datasets,
                                    const LicenseRegistry& registry, const ProvenanceTexts& texts)
{
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        database,
        QStringLiteral(
            "SELECT dataset_version_id, dataset_id, source_id, display_name, source_version,\n"
            "source_url, license_record_id, retrieved_at, checksum_sha256, attribution,\n"
            "policy, modifications, is_active\n"
            "FROM dataset_versions;"));
    if (!statement)
        return statement.error();
    QHash<QString, StoredDataset> stored;
    BibleResult<void> read =
        CorpusRows::forEachRow(statement.value(), [&](const SQLiteStatement& row) {
            const QString key = row.columnText(0);
            // Checked before the insert, because QHash would overwrite the earlier row and the
            // repeat would go unnoticed.
            if (stored.contains(key))
                return BibleResult<void>(
                    provenanceError(texts, texts.duplicateDatasetPrefix + key + u'.'));
            stored.insert(key,
                          StoredDataset{row.columnText(1), row.columnText(2), row.columnText(3),
                                        row.columnText(4), row.columnText(5), row.columnText(6),
                                        row.columnDouble(7), row.columnText(8), row.columnText(9),
                                        row.columnText(10), row.columnOptionalText(11),
                                        row.columnInt(12) == 1});
            return BibleResult<void>();
        });
    if (!read)
        return read;
    QSet<QString> declared;
    for (const BibleDatasetManifest& dataset : datasets)
        declared.insert(dataset.id());
    // Equality refuses extra rows as well as missing ones: with A and B declared, a stored A alone
    // fails, and so does A, B and C.
    if (QSet<QString>(stored.keyBegin(), stored.keyEnd()) != declared)
        return provenanceError(texts, texts.datasetSetMessage);

    QHash<QString, StoredLicense> expectedLicenses;
    for (const BibleDatasetManifest& dataset : datasets) {
        const auto row = stored.constFind(dataset.id());
        const std::optional<LicenseRecord> record =
            registry.record(dataset.datasetID, dataset.sourceVersion);
        // The set comparison above already ensures the row, so in practice this stops a dataset
        // version the registry has no record for. Both must hold before the dereferences below.
        if (row == stored.constEnd() || !record)
            return ImportGuardError::blockedDataset(dataset.id());
        if (!matches(*row, dataset, *record))
            return provenanceError(texts, texts.metadataPrefix + dataset.id() + u'.');
        // Datasets under the same licence record produce the same key, so that licence is expected
        // once. The canonical name is expected to equal the licence id.
        expectedLicenses.insert(
            licenseRecordID(*record),
            StoredLicense{record->licenseID, record->licenseURL.toString(), record->licenseID});
    }

    BibleResult<SQLiteStatement> licenses = SQLiteStatement::prepare(
        database,
        QStringLiteral(
            "SELECT license_record_id, license_id, license_url, canonical_name FROM licenses;"));
    if (!licenses)
        return licenses.error();
    QHash<QString, StoredLicense> storedLicenses;
    read = CorpusRows::forEachRow(licenses.value(), [&](const SQLiteStatement& row) {
        const QString key = row.columnText(0);
        if (texts.duplicateLicensePrefix && storedLicenses.contains(key))
            return BibleResult<void>(
                provenanceError(texts, *texts.duplicateLicensePrefix + key + u'.'));
        storedLicenses.insert(
            key, StoredLicense{row.columnText(1), row.columnText(2), row.columnText(3)});
        return BibleResult<void>();
    });
    if (!read)
        return read;
    // Keys and values are both compared, so a licence row that no declared dataset uses fails, as
    // does one with an altered URL or canonical name.
    if (storedLicenses != expectedLicenses)
        return provenanceError(texts, texts.licensesMessage);
    return {};
}

BibleResult<void> requireCount(SQLiteDatabase& database, const QString& sql, qint64 expected,
                               const QString& operation, const QString& message)
{
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(database, sql);
    if (!statement)
        return statement.error();
    BibleResult<bool> row = statement.value().step();
    if (!row)
        return row.error();
    // A query without a row is a mismatch even when 0 is expected. Failures to prepare or step
    // return their own error, not this message.
    if (!row.value() || statement.value().columnInt(0) != expected)
        return BibleStoreError{operation, message};
    return {};
}

// SQLite can apply a leftover write-ahead log or rollback journal when it reads the database, so
// the content seen could differ from the main file on disk.
BibleResult<void> rejectSidecars(const QString& databasePath, bool withJournal,
                                 const QString& operation, const QString& messagePrefix)
{
    const QString sidecar = CorpusFiles::firstPresentSidecar(databasePath, withJournal);
    if (sidecar.isEmpty())
        return {};
    return BibleStoreError{operation, messagePrefix + QFileInfo(sidecar).fileName() + u'.'};
}

BibleResult<QString> bibleDataPath(const QString& applicationFolderName, const QString& fileName)
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Only the data home is made here. The folders below it are left to install, which creates
    // missing ones as private.
    if (dataHome.isEmpty() || !QDir().mkpath(dataHome))
        return BibleError::file(dataHome, QStringLiteral("a pasta de dados não pôde ser criada"));
    return QDir(dataHome).filePath(applicationFolderName + QStringLiteral("/Bible/") + fileName);
}

// Turning separators and dots into "-" keeps the id a single file name: "../x" becomes
// "---x.sqlite". Accented letters count as letters and stay. Ids that differ only in case or in
// replaced characters share one path, so pack ids must differ in more than that.
BibleResult<QString> packPath(const QString& packID, const QString& applicationFolderName)
{
    QString stem = packID.toLower();
    for (QChar& c : stem) {
        if (!c.isLetterOrNumber() && c != u'-')
            c = u'-';
    }
    return bibleDataPath(applicationFolderName, stem + QStringLiteral(".sqlite"));
}

bool distinctDatasets(const QList<BibleDatasetManifest>& datasets)
{
    QSet<QString> versions;
    QSet<QString> ids;
    for (const BibleDatasetManifest& dataset : datasets) {
        versions.insert(dataset.id());
        ids.insert(dataset.datasetID);
    }
    // A set is as large as the list only when nothing repeats. Two versions of one dataset give 2
    // versions but 1 id, so the list is refused.
    return !datasets.isEmpty() && versions.size() == datasets.size() &&
           ids.size() == datasets.size();
}

BibleResult<std::unique_ptr<SQLiteDatabase>>
openCheckedPack(const QString& databasePath, const QString& databaseChecksumSHA256,
                const QList<BibleDatasetManifest>& datasets, const LicenseRegistry& registry,
                bool performIntegrityCheck, const QSet<QString>& allowedObjects,
                const PackChecks& checks, bool contentProven)
{
    if (!contentProven) {
        if (BibleResult<void> verified =
                SHA256Checksum::verify(databasePath, databaseChecksumSHA256, checks.label);
            !verified)
            return verified.error();
    }
    // The digest covers the main file alone, so this runs even with proven content, and before
    // SQLite opens the database.
    if (BibleResult<void> alone = rejectSidecars(databasePath, true, checks.boundaryOperation,
                                                 QStringLiteral("Sidecar não permitido: "));
        !alone)
        return alone.error();
    // The licence rules need only the manifest and the registry, so a refused dataset ends the run
    // before the database is opened.
    const ImportGuard guard(registry);
    for (const BibleDatasetManifest& dataset : datasets) {
        if (BibleResult<void> allowed = guard.validate(dataset, ContentOperation::bundle); !allowed)
            return allowed.error();
    }
    BibleResult<std::unique_ptr<SQLiteDatabase>> opened = openForChecks(databasePath);
    if (!opened)
        return opened;
    SQLiteDatabase& database = *opened.value();
    // The integrity check follows its own flag: proven content does not switch it off.
    if (performIntegrityCheck) {
        if (BibleResult<void> sound = database.integrityCheck(); !sound)
            return sound.error();
    }
    BibleResult<qint64> version = storedVersion(database);
    if (!version)
        return version.error();
    if (version.value() != 1)
        return ImportGuardError::unsupportedSchema(version.value());
    if (!contentProven) {
        if (BibleResult<void> linked = requireNoForeignKeyViolation(
                database, checks.foreignKeyOperation, checks.foreignKeyMessage);
            !linked)
            return linked.error();
    }
    BibleResult<QSet<QString>> objects = schemaObjects(database);
    if (!objects)
        return objects.error();
    // Both an extra and a missing object fail. Only types and names are compared, not the column
    // definitions.
    if (objects.value() != allowedObjects)
        return BibleStoreError{checks.schemaOperation,
                               QStringLiteral("Schema fechado divergente.")};
    if (BibleResult<void> provenance =
            requireProvenance(database, datasets, registry, checks.provenance);
        !provenance)
        return provenance.error();
    // Comes last so that none of the checks above reads through the map. The caller receives the
    // same connection that was checked.
    if (BibleResult<void> mapped = database.setMemoryMapped(true); !mapped)
        return mapped.error();
    return opened;
}

BibleResult<void> validateWithProofs(const BibleValidationProofs* proofs, const QString& path,
                                     const QString& expectedDigest,
                                     const std::function<BibleResult<void>(bool proven)>& validate)
{
    // Without proofs the validator is told that nothing is proven, so it does its full work and no
    // result is recorded.
    if (!proofs)
        return validate(false);
    // The check is begun before validation and the same one is handed to record afterwards. A
    // failed validation records nothing, so the next run cannot rely on it.
    const BibleValidationProofs::Check check = proofs->begin(path, expectedDigest);
    BibleResult<void> valid = validate(check.proven);
    if (valid)
        proofs->record(check);
    return valid;
}

BibleResult<BibleInstallResult>
installPack(const QString& seedPath, const QString& packID, const QString& databaseChecksumSHA256,
            const QString& destinationPath,
            const std::function<BibleResult<void>(const QString&)>& validate)
{
    // The seed is validated even when the destination turns out to be current. With the
    // destination and the staging copy, validate can run up to three times in one call.
    if (BibleResult<void> valid = validate(seedPath); !valid)
        return valid.error();
    // The fields are given in the order Installation declares them. The last callback refers to
    // this call's arguments, which works because install finishes with it before returning.
    return install(
        {seedPath, destinationPath, packID + u'.', true, validate, [&](const QString& path) {
             BibleResult<QString> digest = SHA256Checksum::digest(path);
             // The digest is compared first, so a different file is rejected without a full
             // validation. A digest that cannot be computed counts as not current, which leads to
             // a fresh copy.
             return digest && digest.value() == databaseChecksumSHA256 && validate(path).ok();
         }});
}

BibleResult<BibleInstallResult> install(const Installation& installation)
{
    const QString& destination = installation.destinationPath;
    if (CorpusFiles::isPresent(destination) && installation.isCurrent(destination))
        return BibleInstallResult::alreadyCurrent;
    const QString folder = QFileInfo(destination).absolutePath();
    if (BibleResult<void> made = CorpusFiles::makePrivateDirectory(folder); !made)
        return made.error();
    // The staging file sits in the destination's own folder because rename(2) cannot cross file
    // systems, and a random name keeps parallel runs apart.
    const QString staging = CorpusFiles::stagingPath(folder, installation.stagingPrefix,
                                                     QStringLiteral(".staging.sqlite"));
    if (BibleResult<void> copied = CorpusFiles::copyToNewFile(installation.seedPath, staging);
        !copied) {
        // A copy that failed midway may have left a partial file. discard ignores its own
        // failures, so the copy's error is the one returned.
        CorpusFiles::discard(staging);
        return copied.error();
    }
    // The lambda brings every failure after the copy to one place, where the staging file is
    // removed once.
    const auto placed = [&]() -> BibleResult<BibleInstallResult> {
        // The copy itself is validated, not just the seed, so damage done while copying is caught
        // before the destination is touched.
        if (BibleResult<void> valid = installation.validateCopy(staging); !valid)
            return valid.error();
        // Read before the rename, after which the destination would exist in either case. It also
        // decides between updated and installed.
        const bool replacing = CorpusFiles::isPresent(destination);
        if (replacing) {
            // The old sidecars belong to the old database. They must go before the rename, or
            // SQLite could pair an old log with the new file.
            if (BibleResult<void> removed =
                    CorpusFiles::removeSidecars(destination, installation.journalSidecar);
                !removed)
                return removed.error();
        }
        if (BibleResult<void> renamed = CorpusFiles::renameInto(staging, destination); !renamed)
            return renamed.error();
        return replacing ? BibleInstallResult::updated : BibleInstallResult::installed;
    }();
    if (!placed)
        CorpusFiles::discard(staging);
    return placed;
}

} // namespace BibleKit::CorpusValidation
