/*
 * Decides whether a corpus database matches its manifest, and installs a seed copy where needed.
 * Both validate functions settle the file's digest first, by hashing or by a proof, and then rely
 * on validateVerifiedDatabase() for the manifest, schema and provenance checks. installIfNeeded()
 * checks the seed in full before it hands CorpusValidation::install() two callbacks, one that
 * explains why a file fails and one that only answers whether a file is current.
 */
#include "BibleKit/Storage/BibleCorpusInstaller.h"

#include "BibleKit/Importing/ImportGuard.h"
#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Storage/BibleSQLiteSchema.h"
#include "BibleKit/Storage/SQLiteStatement.h"
#include "CorpusFiles.h"
#include "CorpusValidation.h"

#include <algorithm>

namespace BibleKit::BibleCorpusInstaller {
namespace {

const QString corpusLabel = QStringLiteral("velmo-bible.sqlite");

// ["a", "b"], sorted.
QString bracketed(const QSet<QString>& items)
{
    // A QSet has no fixed order, so sorting keeps the message the same for the same set; an empty
    // set gives [].
    QStringList sorted(items.begin(), items.end());
    std::sort(sorted.begin(), sorted.end());
    QStringList quoted;
    for (const QString& item : sorted)
        quoted.append(u'"' + item + u'"');
    return u'[' + quoted.join(QStringLiteral(", ")) + u']';
}

// The caller must have settled the digest, since nothing here hashes the file. The checks that
// need no database, on sidecars and manifest, come before it is opened.
BibleResult<void> validateVerifiedDatabase(const QString& databasePath,
                                           const BibleCorpusManifest& manifest,
                                           const LicenseRegistry& registry,
                                           bool performIntegrityCheck, bool foreignKeysProven)
{
    if (BibleResult<void> alone = CorpusValidation::rejectSidecars(
            databasePath, false, QStringLiteral("boundary"),
            QStringLiteral("Arquivo auxiliar do SQLite não permitido no corpus: "));
        !alone)
        return alone;
    if (BibleResult<void> allowed =
            ImportGuard(registry).validate(manifest, ContentOperation::bundle);
        !allowed)
        return allowed;
    // Both keys must be unique: two entries with different id() but the same datasetID give set
    // sizes 2 and 1 against 2 datasets, so the manifest is refused.
    QSet<QString> versions;
    QSet<QString> datasetIDs;
    for (const BibleDatasetManifest& dataset : manifest.datasets) {
        versions.insert(dataset.id());
        datasetIDs.insert(dataset.datasetID);
    }
    if (versions.size() != manifest.datasets.size() ||
        datasetIDs.size() != manifest.datasets.size())
        return BibleStoreError{QStringLiteral("manifest"),
                               QStringLiteral("Dataset duplicado no manifesto do corpus.")};

    BibleResult<std::unique_ptr<SQLiteDatabase>> opened =
        CorpusValidation::openForChecks(databasePath);
    if (!opened)
        return opened.error();
    SQLiteDatabase& database = *opened.value();
    if (performIntegrityCheck) {
        if (BibleResult<void> sound = database.integrityCheck(); !sound)
            return sound;
    }
    BibleResult<qint64> version = CorpusValidation::storedVersion(database);
    if (!version)
        return version.error();
    // Only the manifest's exact version passes; an older file is refused here, not migrated.
    if (version.value() != manifest.schemaVersion)
        return ImportGuardError::unsupportedSchema(version.value());
    if (!foreignKeysProven) {
        if (BibleResult<void> linked = CorpusValidation::requireNoForeignKeyViolation(
                database, QStringLiteral("foreign_key_check"),
                QStringLiteral("Referência inválida no corpus."));
            !linked)
            return linked;
    }
    BibleResult<QSet<QString>> objects = CorpusValidation::schemaObjects(database);
    if (!objects)
        return objects.error();
    const QSet<QString>& allowed = BibleSQLiteSchema::allowedNonInternalSchemaObjects();
    // Compared as whole sets, so an extra object fails just as a missing one does, and the two
    // differences name them in the message.
    if (objects.value() != allowed) {
        return BibleStoreError{
            QStringLiteral("schema allowlist"),
            QStringLiteral("Objetos inesperados: ") + bracketed(objects.value() - allowed) +
                QStringLiteral("; ausentes: ") + bracketed(allowed - objects.value()) + u'.'};
    }
    return CorpusValidation::requireProvenance(
        database, manifest.datasets, registry,
        {QStringLiteral("provenance"), QStringLiteral("Dataset duplicado no SQLite: "),
         QStringLiteral("Datasets do SQLite divergem do manifesto."),
         QStringLiteral("Metadados do SQLite divergem do manifesto: "), std::nullopt,
         QStringLiteral("Registros de licença do SQLite divergem do manifesto auditado.")});
}

// A failure of any step gives false, not an error, so a missing, damaged or outdated file simply
// counts as not current. The digest goes first, so a file with other bytes is refused before it is
// opened.
bool databaseIsCurrent(const QString& databasePath, const BibleCorpusManifest& manifest,
                       const LicenseRegistry& registry)
{
    BibleResult<QString> digest = SHA256Checksum::digest(databasePath);
    if (!digest || digest.value() != manifest.databaseChecksumSHA256)
        return false;
    if (!validateVerifiedDatabase(databasePath, manifest, registry, true, false))
        return false;
    BibleResult<std::unique_ptr<SQLiteDatabase>> opened = SQLiteDatabase::open(databasePath, true);
    if (!opened)
        return false;
    // Runs not marked completed are ignored and the newest completed one decides: with completion
    // times 10 and 20, the second run's version is compared. The statement is declared after the
    // connection it uses and is therefore destroyed before it.
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        *opened.value(),
        QStringLiteral(
            "SELECT corpus_version FROM import_runs WHERE status = 'completed' ORDER BY completed_at DESC LIMIT 1;"));
    if (!statement)
        return false;
    BibleResult<bool> row = statement.value().step();
    if (!row || !row.value())
        return false;
    // An empty optional is unequal to any string, so a run without a version is not current.
    const std::optional<QString> version = statement.value().columnOptionalText(0);
    return version == manifest.corpusVersion;
}

// The strict form used for installing: it takes no proofs, hashes on each call and asks for both
// the integrity and the foreign key check.
BibleResult<void> verifyAndValidate(const QString& path, const BibleCorpusManifest& manifest,
                                    const LicenseRegistry& registry)
{
    if (BibleResult<void> verified =
            SHA256Checksum::verify(path, manifest.databaseChecksumSHA256, corpusLabel);
        !verified)
        return verified;
    return validateVerifiedDatabase(path, manifest, registry, true, false);
}

// The digest (unless the proofs hold the file unchanged), then the database's checks; the
// foreign keys are skipped where a proven file or `digestCoversForeignKeys` stands for them.
BibleResult<void> verifyThenValidate(const QString& databasePath,
                                     const BibleCorpusManifest& manifest,
                                     const LicenseRegistry& registry, bool performIntegrityCheck,
                                     bool digestCoversForeignKeys,
                                     const BibleValidationProofs* proofs)
{
    // A proof spares the hashing and the foreign key check, but the callback still runs the
    // version, schema and provenance checks on a proven file.
    return CorpusValidation::validateWithProofs(
        proofs, databasePath, manifest.databaseChecksumSHA256, [&](bool proven) {
            if (!proven) {
                if (BibleResult<void> verified = SHA256Checksum::verify(
                        databasePath, manifest.databaseChecksumSHA256, corpusLabel);
                    !verified)
                    return verified;
            }
            return validateVerifiedDatabase(databasePath, manifest, registry, performIntegrityCheck,
                                            proven || digestCoversForeignKeys);
        });
}

} // namespace

BibleResult<QString> defaultDatabasePath(const QString& applicationFolderName)
{
    return CorpusValidation::bibleDataPath(applicationFolderName, corpusLabel);
}

BibleResult<void> validateDatabase(const QString& databasePath, const BibleCorpusManifest& manifest,
                                   const LicenseRegistry& registry, bool performIntegrityCheck,
                                   const BibleValidationProofs* proofs)
{
    return verifyThenValidate(databasePath, manifest, registry, performIntegrityCheck, false,
                              proofs);
}

BibleResult<void> validatePinnedDatabase(const QString& databasePath,
                                         const BibleCorpusManifest& manifest,
                                         const QString& pinnedChecksumSHA256,
                                         const LicenseRegistry& registry,
                                         const BibleValidationProofs* proofs)
{
    // An empty pin is refused outright, as it would otherwise equal an empty checksum in the
    // manifest.
    if (pinnedChecksumSHA256.isEmpty() || manifest.databaseChecksumSHA256 != pinnedChecksumSHA256)
        return ImportGuardError::checksumMismatch(corpusLabel);
    // The integrity and foreign key checks are left out because a matching digest means these are
    // the pinned bytes.
    return verifyThenValidate(databasePath, manifest, registry, false, true, proofs);
}

BibleResult<BibleInstallResult> installIfNeeded(const BibleSeedDescriptor& seed,
                                                const QString& destinationPath,
                                                const LicenseRegistry& registry)
{
    // validateVerifiedDatabase() asks this again, but here a refused manifest stops the work
    // before the seed is hashed.
    if (BibleResult<void> allowed =
            ImportGuard(registry).validate(seed.manifest, ContentOperation::bundle);
        !allowed)
        return allowed.error();
    if (BibleResult<void> valid = verifyAndValidate(seed.databasePath, seed.manifest, registry);
        !valid)
        return valid.error();
    // The callbacks capture seed and registry by reference, so they are valid only while this call
    // runs.
    return CorpusValidation::install(
        {seed.databasePath, destinationPath, QStringLiteral("velmo-bible."), false,
         [&](const QString& path) { return verifyAndValidate(path, seed.manifest, registry); },
         [&](const QString& path) { return databaseIsCurrent(path, seed.manifest, registry); }});
}

} // namespace BibleKit::BibleCorpusInstaller
