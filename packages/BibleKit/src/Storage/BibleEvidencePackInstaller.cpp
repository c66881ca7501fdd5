/*
 * Checks a cross-reference pack against its manifest and installs it. Validation stops at the
 * first failure and runs in order: the manifest itself, the file and its schema and datasets, the
 * import record, then the row counts. validateDatabase wraps this in the handling of proofs, and
 * installIfNeeded hands validateDatabase to the shared installer as the check for a pack file.
 */
#include "BibleKit/Storage/BibleEvidencePackInstaller.h"

#include "BibleKit/Importing/SHA256Checksum.h"
#include "BibleKit/Storage/BibleCrossReferenceSQLiteSchema.h"
#include "BibleKit/Storage/SQLiteStatement.h"
#include "CorpusValidation.h"

namespace BibleKit::BibleEvidencePackInstaller {
namespace {

// The messages hold accented letters, so they are decoded as UTF-8.
BibleStoreError evidenceError(const char* operation, const char* message)
{
    return {QString::fromUtf8(operation), QString::fromUtf8(message)};
}

// At least 300001 relationships must be declared, so a manifest that says 300000 is refused. The
// range and negative-vote counts may be 0 but not below.
bool evidenceManifestIsWellFormed(const BibleEvidencePackManifest& manifest)
{
    return manifest.packID == QLatin1String("velmo-bible-cross-references") &&
           manifest.schemaVersion == 1 &&
           SHA256Checksum::isValid(manifest.databaseChecksumSHA256) &&
           CorpusValidation::distinctDatasets(manifest.datasets) &&
           manifest.expectedRelationshipCount >= 300001 && manifest.expectedRangeTargetCount >= 0 &&
           manifest.expectedNegativeVoteCount >= 0;
}

// Requires import_runs to hold exactly one row, and that row to agree with the manifest in all six
// columns.
BibleResult<void> requireCompletedImport(SQLiteDatabase& database,
                                         const BibleEvidencePackManifest& manifest)
{
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(
        database, QStringLiteral("SELECT import_run_id, pack_version, started_at, completed_at, "
                                 "status, imported_relationships FROM import_runs;"));
    if (!statement)
        return statement.error();
    SQLiteStatement& row = statement.value();
    BibleResult<bool> first = row.step();
    if (!first)
        return first.error();
    if (!first.value())
        return evidenceError("evidence import", "Importação concluída ausente.");
    // Compared before the second step, because stepping moves the statement off this row. The
    // outcome is kept and judged together with the test for a further row.
    const bool matches =
        row.columnOptionalText(0) == QStringLiteral("cross-references.") + manifest.packVersion &&
        row.columnOptionalText(1) == manifest.packVersion &&
        CorpusValidation::sameSeconds(row.columnDouble(2), manifest.generatedAt) &&
        CorpusValidation::sameSeconds(row.columnDouble(3), manifest.generatedAt) &&
        row.columnOptionalText(4) == QStringLiteral("completed") &&
        row.columnInt(5) == manifest.expectedRelationshipCount;
    // This step has to report the end of the rows: a second run fails the pack even when the first
    // one matches.
    BibleResult<bool> second = row.step();
    if (!second)
        return second.error();
    if (!matches || second.value())
        return evidenceError("evidence import", "Importação incompleta ou versão divergente.");
    return {};
}

BibleResult<void> validateEvidencePack(const QString& databasePath,
                                       const BibleEvidencePackManifest& manifest,
                                       const LicenseRegistry& registry, bool performIntegrityCheck,
                                       bool contentProven)
{
    // Checked before the file is opened, since the later steps take the manifest's checksum,
    // datasets and counts as the expected values.
    if (!evidenceManifestIsWellFormed(manifest))
        return evidenceError("evidence manifest", "Manifesto ou schema inválido.");
    // The allowlist comes from the schema's own set of names, so the check follows that set. The
    // labels and messages are passed by position, and their order matters.
    BibleResult<std::unique_ptr<SQLiteDatabase>> opened = CorpusValidation::openCheckedPack(
        databasePath, manifest.databaseChecksumSHA256, manifest.datasets, registry,
        performIntegrityCheck, BibleCrossReferenceSQLiteSchema::allowedNonInternalSchemaObjects(),
        {manifest.packID + QStringLiteral(".sqlite"),
         QStringLiteral("evidence boundary"),
         QStringLiteral("foreign_key_check"),
         QStringLiteral("Referência inválida no pacote de evidências."),
         QStringLiteral("evidence schema allowlist"),
         {QStringLiteral("evidence provenance"), QStringLiteral("Dataset duplicado: "),
          QStringLiteral("Datasets do SQLite divergem do manifesto."),
          QStringLiteral("Metadados divergentes: "), QStringLiteral("Licença duplicada: "),
          QStringLiteral("Registros de licença divergem do manifesto auditado.")}},
        contentProven);
    if (!opened)
        return opened.error();
    SQLiteDatabase& database = *opened.value();
    if (BibleResult<void> imported = requireCompletedImport(database, manifest); !imported)
        return imported;
    // The counts must match exactly. With 300001 relationships, 12 ranges and 0 negative votes
    // declared, the three queries have to return 300001, 12 and 0. A range is recognised by
    // target_end_book_id alone because the schema ties the other two end columns to it.
    const struct {
        const char* sql;
        qint64 expected;
        const char* message;
    } counts[] = {
        {"SELECT COUNT(*) FROM cross_references;", manifest.expectedRelationshipCount,
         "Contagem de relações divergente."},
        {"SELECT COUNT(*) FROM cross_references WHERE target_end_book_id IS NOT NULL;",
         manifest.expectedRangeTargetCount, "Contagem de intervalos divergente."},
        {"SELECT COUNT(*) FROM cross_references WHERE votes < 0;",
         manifest.expectedNegativeVoteCount, "Contagem de votos negativos divergente."},
    };
    for (const auto& count : counts) {
        if (BibleResult<void> counted = CorpusValidation::requireCount(
                database, QString::fromUtf8(count.sql), count.expected,
                QStringLiteral("evidence import"), QString::fromUtf8(count.message));
            !counted)
            return counted;
    }
    return {};
}

} // namespace

BibleResult<QString> defaultDatabasePath(const QString& packID,
                                         const QString& applicationFolderName)
{
    return CorpusValidation::packPath(packID, applicationFolderName);
}

BibleResult<void> validateDatabase(const QString& databasePath,
                                   const BibleEvidencePackManifest& manifest,
                                   const LicenseRegistry& registry, bool performIntegrityCheck,
                                   const BibleValidationProofs* proofs)
{
    // validateWithProofs decides whether the content counts as proven, and the lambda passes that
    // answer on unchanged. The remaining arguments are captured by reference, so the lambda must
    // not outlive this call.
    return CorpusValidation::validateWithProofs(
        proofs, databasePath, manifest.databaseChecksumSHA256, [&](bool proven) {
            return validateEvidencePack(databasePath, manifest, registry, performIntegrityCheck,
                                        proven);
        });
}

BibleResult<BibleInstallResult> installIfNeeded(const BibleEvidencePackDescriptor& seed,
                                                const QString& destinationPath,
                                                const LicenseRegistry& registry)
{
    // The check takes the path as a parameter, so the installer can run it on whichever file it is
    // handling. It asks for the integrity check and leaves the proofs at their default.
    return CorpusValidation::installPack(
        seed.databasePath, seed.manifest.packID, seed.manifest.databaseChecksumSHA256,
        destinationPath,
        [&](const QString& path) { return validateDatabase(path, seed.manifest, registry, true); });
}

} // namespace BibleKit::BibleEvidencePackInstaller
