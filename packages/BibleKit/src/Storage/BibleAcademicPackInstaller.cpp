/*
 * Checks an academic pack database against its manifest and installs it from a seed when needed.
 * installIfNeeded hands the shared installer a validator that calls validateDatabase, which wraps
 * validateAcademicPack in the handling of validation proofs. That function works from cheap to
 * costly: the manifest's own consistency, then the opened file, then row totals, per-dataset
 * counts and the import run record. The expected values all come from the manifest, and the import
 * run checks mirror what BibleAcademicCorpusWriter stores.
 */
#include "BibleKit/Storage/BibleAcademicPackInstaller.h"

#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Storage/BibleAcademicSQLiteSchema.h"
#include "BibleKit/Storage/SQLiteStatement.h"
#include "CorpusRows.h"
#include "CorpusValidation.h"

namespace BibleKit::BibleAcademicPackInstaller {
namespace {

BibleStoreError academicError(const char* operation, const char* message)
{
    return {QString::fromUtf8(operation), QString::fromUtf8(message)};
}

// Tests the manifest against itself, with no database involved. A pack needs at least one entry,
// but may have zero reference links.
bool academicManifestIsWellFormed(const BibleAcademicPackManifest& manifest)
{
    if (manifest.packID != QLatin1String("velmo-bible-academic") || manifest.schemaVersion != 1 ||
        !SHA256Checksum::isValid(manifest.databaseChecksumSHA256) ||
        !CorpusValidation::distinctDatasets(manifest.datasets) || manifest.expectedEntryCount < 1 ||
        manifest.expectedReferenceLinkCount < 0)
        return false;
    QSet<QString> ids;
    for (const BibleDatasetManifest& dataset : manifest.datasets)
        ids.insert(dataset.id());
    // The per-dataset counts must name exactly the datasets listed: a missing key and an extra key
    // both fail, whatever the numbers are.
    const QList<QString> keys = manifest.expectedEntriesByDataset.keys();
    if (QSet<QString>(keys.begin(), keys.end()) != ids)
        return false;
    // The parts must add up to the whole. Counts of 3 and 5 require expectedEntryCount to be 8;
    // otherwise the later total and per-dataset checks could not both pass.
    qint64 total = 0;
    for (const qint64 count : manifest.expectedEntriesByDataset)
        total += count;
    return total == manifest.expectedEntryCount;
}

// Catches entries filed under the wrong dataset, which the plain total cannot see: 4 and 4 rows in
// place of 3 and 5 still make 8.
BibleResult<void> requireEntriesByDataset(SQLiteDatabase& database,
                                          const BibleAcademicPackManifest& manifest)
{
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        database,
        QStringLiteral(
            "SELECT dataset_version_id, COUNT(*) FROM academic_entries GROUP BY dataset_version_id;"));
    if (!statement)
        return statement.error();
    QMap<QString, qint64> counts;
    BibleResult<void> read =
        CorpusRows::forEachRow(statement.value(), [&](const SQLiteStatement& row) {
            counts.insert(row.columnText(0), row.columnInt(1));
            return BibleResult<void>();
        });
    if (!read)
        return read;
    // Map equality compares keys as well as counts. GROUP BY yields no row for a dataset without
    // entries, so an expected count of 0 never matches and each listed dataset must own at least
    // one entry.
    if (counts != manifest.expectedEntriesByDataset)
        return academicError("academic count", "Contagem por dataset divergente.");
    return {};
}

// Demands exactly one import run, and that it is the completed run for this manifest. The query
// has no WHERE clause, so a leftover or additional run is noticed too.
BibleResult<void> requireImportRun(SQLiteDatabase& database,
                                   const BibleAcademicPackManifest& manifest)
{
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        database,
        QStringLiteral("SELECT import_run_id, pack_version, started_at, completed_at, status,\n"
                       "imported_entries, imported_reference_links\n"
                       "FROM import_runs;"));
    if (!statement)
        return statement.error();
    SQLiteStatement& row = statement.value();
    BibleResult<bool> first = row.step();
    if (!first)
        return first.error();
    // first.value() leads the chain so that columns are read only when a row exists; an empty
    // table simply gives false. The comparison must also finish before the next step, which moves
    // the statement off this row.
    const bool matches =
        first.value() &&
        row.columnOptionalText(0) == QStringLiteral("academic.") + manifest.packVersion &&
        row.columnOptionalText(1) == manifest.packVersion &&
        CorpusValidation::sameSeconds(row.columnDouble(2), manifest.generatedAt) &&
        CorpusValidation::sameSeconds(row.columnDouble(3), manifest.generatedAt) &&
        row.columnOptionalText(4) == QStringLiteral("completed") &&
        row.columnInt(5) == manifest.expectedEntryCount &&
        row.columnInt(6) == manifest.expectedReferenceLinkCount;
    if (!matches)
        return academicError("academic import", "Importação incompleta ou divergente.");
    // A second row means more than one run was recorded, which is refused with the same message as
    // a mismatch.
    BibleResult<bool> second = row.step();
    if (!second)
        return second.error();
    if (second.value())
        return academicError("academic import", "Importação incompleta ou divergente.");
    return {};
}

BibleResult<void> validateAcademicPack(const QString& databasePath,
                                       const BibleAcademicPackManifest& manifest,
                                       const LicenseRegistry& registry, bool performIntegrityCheck,
                                       bool contentProven)
{
    // Checked before the file is opened, because every later step takes its expected values from
    // the manifest.
    if (!academicManifestIsWellFormed(manifest))
        return academicError("academic manifest", "Manifesto ou schema inválido.");
    // Passes the manifest's checksum and datasets, the licence registry and the allowed schema
    // objects to the shared opening checks. The strings give those checks this pack's file name,
    // operation names and messages. The counts below run only if this succeeds.
    BibleResult<std::unique_ptr<SQLiteDatabase>> opened = CorpusValidation::openCheckedPack(
        databasePath, manifest.databaseChecksumSHA256, manifest.datasets, registry,
        performIntegrityCheck, BibleAcademicSQLiteSchema::allowedNonInternalSchemaObjects(),
        {manifest.packID + QStringLiteral(".sqlite"),
         QStringLiteral("academic boundary"),
         QStringLiteral("academic foreign_key_check"),
         QStringLiteral("Referência inválida."),
         QStringLiteral("academic schema allowlist"),
         {QStringLiteral("academic provenance"), QStringLiteral("Dataset duplicado: "),
          QStringLiteral("Datasets divergem do manifesto."),
          QStringLiteral("Metadados divergentes: "), std::nullopt,
          QStringLiteral("Licenças divergem do manifesto.")}},
        contentProven);
    if (!opened)
        return opened.error();
    SQLiteDatabase& database = *opened.value();
    // From here on, checked holds the first failure: each later step runs only while it is still
    // successful, so its error is never overwritten.
    BibleResult<void> checked = CorpusValidation::requireCount(
        database, QStringLiteral("SELECT COUNT(*) FROM academic_entries;"),
        manifest.expectedEntryCount, QStringLiteral("academic count"),
        QStringLiteral("Contagem de entradas divergente."));
    if (checked)
        checked = CorpusValidation::requireCount(
            database, QStringLiteral("SELECT COUNT(*) FROM academic_entry_references;"),
            manifest.expectedReferenceLinkCount, QStringLiteral("academic count"),
            QStringLiteral("Contagem de referências divergente."));
    // The store's lookup requires both start_book_id and end_book_id to equal the requested book.
    // A span running from one book into the next would therefore never be found, so such spans
    // must be split, one per book, before packing.
    if (checked)
        checked = CorpusValidation::requireCount(
            database,
            QStringLiteral(
                "SELECT COUNT(*) FROM academic_entry_references WHERE start_book_id <> end_book_id;"),
            0, QStringLiteral("academic reference spans"),
            QStringLiteral("Intervalos entre livros devem ser divididos antes do empacotamento."));
    if (checked)
        checked = requireEntriesByDataset(database, manifest);
    if (checked)
        checked = requireImportRun(database, manifest);
    return checked;
}

} // namespace

BibleResult<QString> defaultDatabasePath(const QString& packID,
                                         const QString& applicationFolderName)
{
    return CorpusValidation::packPath(packID, applicationFolderName);
}

// Hands the real work over as a callback, which receives whether the content is already proven and
// passes that on to the opening checks. The manifest, count and import run checks in
// validateAcademicPack run whenever the callback does, proven or not.
BibleResult<void> validateDatabase(const QString& databasePath,
                                   const BibleAcademicPackManifest& manifest,
                                   const LicenseRegistry& registry, bool performIntegrityCheck,
                                   const BibleValidationProofs* proofs)
{
    return CorpusValidation::validateWithProofs(
        proofs, databasePath, manifest.databaseChecksumSHA256, [&](bool proven) {
            return validateAcademicPack(databasePath, manifest, registry, performIntegrityCheck,
                                        proven);
        });
}

// The validator takes the path as an argument, so installPack decides which file it is applied to.
// It always asks for the integrity check and supplies no proofs. It captures seed and registry by
// reference, so both must outlive the call.
BibleResult<BibleInstallResult> installIfNeeded(const BibleAcademicPackDescriptor& seed,
                                                const QString& destinationPath,
                                                const LicenseRegistry& registry)
{
    return CorpusValidation::installPack(
        seed.databasePath, seed.manifest.packID, seed.manifest.databaseChecksumSHA256,
        destinationPath,
        [&](const QString& path) { return validateDatabase(path, seed.manifest, registry, true); });
}

} // namespace BibleKit::BibleAcademicPackInstaller
