// What the build-time corpus writers share: the opening of their database, statements prepared,
// bound and run once, times as REAL seconds, the admission of manifests, a pack's build in one
// transaction, and the licence and dataset-version rows of one manifest.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Importing/BibleDatasetManifest.h"
#include "BibleKit/Licensing/LicenseRegistry.h"
#include "BibleKit/Storage/BibleSQLiteSchema.h"
#include "BibleKit/Storage/SQLiteDatabase.h"
#include "BibleKit/Storage/SQLiteStatement.h"

#include <QDateTime>
#include <QHash>
#include <QList>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace BibleKit::WriterStatements {

// The database file opened for writing, `pragma` run when given, then migrated to
// `currentVersion`.
BibleResult<std::unique_ptr<SQLiteDatabase>>
openForWriting(const QString& path, const QList<BibleSQLiteMigration>& migrations,
               qint64 currentVersion, const QString& pragma = QString());

// An absent text binds NULL.
using Value = std::variant<std::optional<QString>, qint64, double>;

// Binds the values in order from position 1.
BibleResult<void> bind(SQLiteStatement& statement, const QList<Value>& values);
// Prepares, binds and steps one statement, finalised before it returns.
BibleResult<void> run(const SQLiteDatabase& database, const char* sql, const QList<Value>& values);
// Seconds since 1970, with the milliseconds.
double seconds(const QDateTime& instant);

// Every manifest passes the import guard for bundling, in order; the first refusal is the error.
BibleResult<void> admit(const LicenseRegistry& registry,
                        const QList<BibleDatasetManifest>& manifests);

// Every manifest passes the import guard for bundling, in order, and no dataset comes twice,
// neither as one version repeated nor as two versions: a pack's validator would always refuse
// either. The result maps each dataset version id to its manifest; nothing has been written.
BibleResult<QHash<QString, BibleDatasetManifest>>
admitPack(const LicenseRegistry& registry, const QList<BibleDatasetManifest>& manifests,
          const BibleStoreError& duplicate);

// Opens the build's immediate transaction and inserts its import run, "running". When the
// insert fails the transaction is rolled back; when the BEGIN fails there is none.
BibleResult<void> startPackRun(SQLiteDatabase& database, const QString& runID,
                               const QString& packVersion, const QDateTime& startedAt);

// Ends the build: the commit after a finished body, else a rollback (whose own failure is
// ignored) and the body's error.
BibleResult<void> finishPackRun(SQLiteDatabase& database, BibleResult<void> body);

// A pack's whole build in one transaction: its import run started, the rows of its (admitted)
// manifests, then `fill` (the records and the run's completion); committed, or rolled back at
// the first failure.
BibleResult<void> buildPack(SQLiteDatabase& database, const LicenseRegistry& registry,
                            const QList<BibleDatasetManifest>& manifests, const QString& runID,
                            const QString& packVersion, const QDateTime& generatedAt,
                            const std::function<BibleResult<void>()>& fill);

enum class DatasetRow { plain, replacing };

// The licence row (kept when already there) and the dataset version row, active, of one
// manifest, with its licence columns and policy from the registry's record.
BibleResult<void> insertDataset(const SQLiteDatabase& database, const LicenseRegistry& registry,
                                const BibleDatasetManifest& manifest, const QDateTime& installedAt,
                                DatasetRow row);

// The rows of every manifest of a pack, plain, in the order given; the first failure stops.
BibleResult<void> insertPackDatasets(const SQLiteDatabase& database,
                                     const LicenseRegistry& registry,
                                     const QList<BibleDatasetManifest>& manifests,
                                     const QDateTime& installedAt);

// The provenance of a dataset version of the running build; an unknown one fails as
// `operation`.
BibleResult<SourceProvenance> provenance(const QHash<QString, BibleDatasetManifest>& manifests,
                                         const QString& datasetVersionID,
                                         const QString& operation = QStringLiteral("provenance"));

} // namespace BibleKit::WriterStatements
