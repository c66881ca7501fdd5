// Builds the cross-reference pack at build time: one import run, the licence and dataset-version
// rows of the pack's datasets and one row per relationship the importer hands over, all in one
// immediate transaction that a failure rolls back in full. It reads no clock: the build instant
// it is given is the run's start and end and every dataset's installation time.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Domain/BibleCrossReference.h"
#include "BibleKit/Importing/BibleDatasetManifest.h"
#include "BibleKit/Licensing/LicenseRegistry.h"
#include "BibleKit/Storage/SQLiteDatabase.h"
#include "BibleKit/Storage/SQLiteStatement.h"

#include <QDateTime>
#include <QHash>
#include <QList>

#include <functional>
#include <memory>
#include <optional>

namespace BibleKit {

class BibleCrossReferenceCorpusWriter final {
public:
    using Body = std::function<BibleResult<void>(BibleCrossReferenceCorpusWriter&)>;

    // Opens (creating) the file and brings it to the cross-reference schema; a newer schema is
    // refused.
    static BibleResult<std::unique_ptr<BibleCrossReferenceCorpusWriter>>
    open(const QString& path, LicenseRegistry registry);

    // Every manifest passes the import guard for bundling and no dataset comes twice before
    // anything is written; the result is the number of relationships inserted so far.
    BibleResult<qint64> build(const QString& packVersion,
                              const QList<BibleDatasetManifest>& manifests,
                              const QDateTime& generatedAt, const Body& body);
    BibleResult<SourceProvenance> provenance(const QString& datasetVersionID) const;
    // One row; the subverses and the provenance are not stored.
    BibleResult<void> insert(const BibleCrossReference& reference, const QString& datasetVersionID);
    // Integrity, schema version 1, and as many rows as this writer inserted.
    BibleResult<void> validate();
    // Compacts and leaves the file in rollback-journal mode.
    BibleResult<void> optimize();

    // Every row this object inserted, committed or not.
    qint64 importedRelationships() const { return m_importedRelationships; }
    const QDateTime& importTimestamp() const { return m_importTimestamp; }
    SQLiteDatabase& database() { return *m_database; }

private:
    BibleCrossReferenceCorpusWriter(std::unique_ptr<SQLiteDatabase> database,
                                    LicenseRegistry registry);
    BibleResult<void> buildSteps(const QString& runID, const Body& body);

    std::unique_ptr<SQLiteDatabase> m_database;
    // Prepared on the first row and reused for every other: a dataset has some 300,000.
    std::optional<SQLiteStatement> m_insert;
    LicenseRegistry m_registry;
    QHash<QString, BibleDatasetManifest> m_manifestsByID;
    qint64 m_importedRelationships = 0;
    QDateTime m_importTimestamp;
};

} // namespace BibleKit
