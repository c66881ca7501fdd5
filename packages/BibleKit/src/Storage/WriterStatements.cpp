/*
 * Opens and migrates a database for writing, checks manifests against the licence registry, and
 * inserts a pack's rows inside one transaction. Manifests are admitted before anything is written;
 * buildPack() then starts the run, inserts the dataset rows, calls the caller's `fill` and commits
 * or rolls back. The row inserts open no transaction themselves and rely on the caller's to undo a
 * partial result. Errors are returned at the first failure.
 */
#include "WriterStatements.h"

#include "BibleKit/Importing/ImportGuard.h"
#include "BibleKit/Licensing/LicensePolicy.h"
#include "CorpusValidation.h"

#include <QSet>

namespace BibleKit::WriterStatements {

BibleResult<std::unique_ptr<SQLiteDatabase>>
openForWriting(const QString& path, const QList<BibleSQLiteMigration>& migrations,
               qint64 currentVersion, const QString& pragma)
{
    BibleResult<std::unique_ptr<SQLiteDatabase>> database = SQLiteDatabase::open(path, false);
    if (!database)
        return database.error();
    if (!pragma.isEmpty()) {
        if (BibleResult<void> set = database.value()->execute(pragma); !set)
            return set.error();
    }
    if (BibleResult<void> migrated = database.value()->migrate(migrations, currentVersion);
        !migrated)
        return migrated.error();
    return database;
}

// The variant's type picks the bind call: a list of text, text and double fills positions 1 and 2
// as text and 3 as a double. Positions beyond the list are not touched.
BibleResult<void> bind(SQLiteStatement& statement, const QList<Value>& values)
{
    for (qsizetype i = 0; i < values.size(); ++i) {
        const int position = int(i) + 1;
        const Value& value = values.at(i);
        BibleResult<void> bound = std::holds_alternative<qint64>(value)
                                      ? statement.bindInt(std::get<qint64>(value), position)
                                  : std::holds_alternative<double>(value)
                                      ? statement.bindDouble(std::get<double>(value), position)
                                      : statement.bindText(std::get<0>(value), position);
        if (!bound)
            return bound;
    }
    return {};
}

// Steps once, which completes an INSERT. A row the statement might return is ignored. For a text
// run many times, PreparedStatements avoids compiling it each time.
BibleResult<void> run(const SQLiteDatabase& database, const char* sql, const QList<Value>& values)
{
    BibleResult<SQLiteStatement> statement =
        SQLiteStatement::prepare(database, QString::fromUtf8(sql));
    if (!statement)
        return statement.error();
    if (BibleResult<void> bound = bind(statement.value(), values); !bound)
        return bound;
    BibleResult<bool> stepped = statement.value().step();
    if (!stepped)
        return stepped.error();
    return {};
}

double seconds(const QDateTime& instant)
{
    // Dividing by 1000.0 keeps the fraction: 1500 ms gives 1.5.
    return double(instant.toMSecsSinceEpoch()) / 1000.0;
}

BibleResult<void> admit(const LicenseRegistry& registry,
                        const QList<BibleDatasetManifest>& manifests)
{
    const ImportGuard guard(registry);
    for (const BibleDatasetManifest& manifest : manifests) {
        if (BibleResult<void> admitted = guard.validate(manifest, ContentOperation::bundle);
            !admitted)
            return admitted;
    }
    return {};
}

BibleResult<QHash<QString, BibleDatasetManifest>>
admitPack(const LicenseRegistry& registry, const QList<BibleDatasetManifest>& manifests,
          const BibleStoreError& duplicate)
{
    // The guard sees the whole list first, so a refused manifest is reported ahead of a duplicate.
    if (BibleResult<void> admitted = admit(registry, manifests); !admitted)
        return admitted.error();
    QHash<QString, BibleDatasetManifest> byID;
    QSet<QString> datasets;
    for (const BibleDatasetManifest& manifest : manifests) {
        // Both tests are needed: two versions of one dataset can differ in id() and still share a
        // datasetID.
        if (byID.contains(manifest.id()) || datasets.contains(manifest.datasetID))
            return duplicate;
        byID.insert(manifest.id(), manifest);
        datasets.insert(manifest.datasetID);
    }
    return byID;
}

// On success the transaction stays open, and finishPackRun() must end it.
BibleResult<void> startPackRun(SQLiteDatabase& database, const QString& runID,
                               const QString& packVersion, const QDateTime& startedAt)
{
    // IMMEDIATE takes the write lock now, so a competing writer shows up here and not halfway
    // through the build.
    if (BibleResult<void> begun = database.execute(QStringLiteral("BEGIN IMMEDIATE TRANSACTION;"));
        !begun)
        return begun;
    BibleResult<void> inserted =
        run(database,
            "INSERT INTO import_runs (import_run_id, pack_version, started_at, status) VALUES "
            "(?, ?, ?, 'running');",
            {runID, packVersion, seconds(startedAt)});
    if (!inserted)
        (void)database.execute(QStringLiteral("ROLLBACK;"));
    return inserted;
}

// `body` is reused for the result of the commit, so a failed COMMIT is rolled back and returned
// just like a failed build.
BibleResult<void> finishPackRun(SQLiteDatabase& database, BibleResult<void> body)
{
    if (body)
        body = database.execute(QStringLiteral("COMMIT;"));
    if (!body)
        (void)database.execute(QStringLiteral("ROLLBACK;"));
    return body;
}

// `fill` runs inside the open transaction, so it must not begin or end one. It is called only once
// the dataset rows are in place, and not at all if one of them failed.
BibleResult<void> buildPack(SQLiteDatabase& database, const LicenseRegistry& registry,
                            const QList<BibleDatasetManifest>& manifests, const QString& runID,
                            const QString& packVersion, const QDateTime& generatedAt,
                            const std::function<BibleResult<void>()>& fill)
{
    // No finishPackRun() on this path: a failed start leaves no transaction for it to end.
    if (BibleResult<void> started = startPackRun(database, runID, packVersion, generatedAt);
        !started)
        return started;
    BibleResult<void> built = insertPackDatasets(database, registry, manifests, generatedAt);
    if (built)
        built = fill();
    return finishPackRun(database, built);
}

// The registry is asked for the exact dataset and source version. Without a record nothing is
// written and the dataset is reported as blocked.
BibleResult<void> insertDataset(const SQLiteDatabase& database, const LicenseRegistry& registry,
                                const BibleDatasetManifest& manifest, const QDateTime& installedAt,
                                DatasetRow row)
{
    const std::optional<LicenseRecord> record =
        registry.record(manifest.datasetID, manifest.sourceVersion);
    if (!record)
        return ImportGuardError::blockedDataset(manifest.datasetID);
    const QString licenseID = CorpusValidation::licenseRecordID(*record);
    // Several datasets can share one licence, so an existing row is left as it is. It goes in
    // first because the dataset row names its id.
    if (BibleResult<void> license =
            run(database,
                "INSERT OR IGNORE INTO licenses\n(license_record_id, license_id, license_url, "
                "canonical_name)\nVALUES (?, ?, ?, ?);",
                {licenseID, record->licenseID, record->licenseURL.toString(), record->licenseID});
        !license)
        return license;
    // Both texts have the same 14 columns: 13 placeholders and a literal 1 for is_active. The
    // value list below serves either, so a column added to one must be added to the other and to
    // the list, in the same place.
    const char* plain =
        "INSERT INTO dataset_versions\n(dataset_version_id, dataset_id, source_id, display_name, "
        "source_version, source_url,\n license_record_id, retrieved_at, checksum_sha256, "
        "attribution, policy, modifications,\n installed_at, is_active)\nVALUES (?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, 1);";
    // REPLACE deletes the conflicting row before inserting, so delete triggers and foreign key
    // actions tied to the old row can take effect.
    const char* replacing =
        "INSERT OR REPLACE INTO dataset_versions\n(dataset_version_id, dataset_id, source_id, "
        "display_name, source_version, source_url,\n license_record_id, retrieved_at, "
        "checksum_sha256, attribution, policy, modifications,\n installed_at, is_active)\nVALUES "
        "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1);";
    return run(database, row == DatasetRow::plain ? plain : replacing,
               {manifest.id(), manifest.datasetID, manifest.sourceID, manifest.displayName,
                manifest.sourceVersion, manifest.sourceURL.toString(), licenseID,
                seconds(manifest.retrievedAt), manifest.checksumSHA256, manifest.attribution,
                rawValue(record->policy), manifest.modifications, seconds(installedAt)});
}

// Rows inserted before a failure remain until the caller rolls back. An empty list succeeds
// without writing.
BibleResult<void> insertPackDatasets(const SQLiteDatabase& database,
                                     const LicenseRegistry& registry,
                                     const QList<BibleDatasetManifest>& manifests,
                                     const QDateTime& installedAt)
{
    for (const BibleDatasetManifest& manifest : manifests) {
        if (BibleResult<void> dataset =
                insertDataset(database, registry, manifest, installedAt, DatasetRow::plain);
            !dataset)
            return dataset;
    }
    return {};
}

// Looks up by dataset version id, the key admitPack() builds its map with, and not by dataset id.
BibleResult<SourceProvenance> provenance(const QHash<QString, BibleDatasetManifest>& manifests,
                                         const QString& datasetVersionID, const QString& operation)
{
    const auto found = manifests.constFind(datasetVersionID);
    if (found == manifests.constEnd())
        return BibleStoreError{operation, QStringLiteral("Dataset não registrado: ") +
                                              datasetVersionID + u'.'};
    return found->provenance();
}

} // namespace BibleKit::WriterStatements
