// Builds the academic pack at build time: one row per dataset version with its licence, one
// import run, and the academic entries with their passage spans that the importers hand it from
// inside `build`'s body, all in one immediate transaction that a failure rolls back in full. It
// reads no clock: the build instant is the run's start and end and every dataset's installation
// time. The counters only grow, so a failed build keeps what it had counted.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Domain/BibleAcademicEntry.h"
#include "BibleKit/Importing/BibleAcademicImportReport.h"
#include "BibleKit/Importing/BibleDatasetManifest.h"
#include "BibleKit/Licensing/LicenseRegistry.h"
#include "BibleKit/Storage/SQLiteDatabase.h"

#include <QDateTime>
#include <QHash>
#include <QList>

#include <functional>
#include <memory>

namespace BibleKit {

class BibleAcademicCorpusWriter final {
public:
    using Body = std::function<BibleResult<void>(BibleAcademicCorpusWriter&)>;

    // Opens (creating) the file and brings it to the academic schema; a newer schema is refused.
    static BibleResult<std::unique_ptr<BibleAcademicCorpusWriter>> open(const QString& path,
                                                                        LicenseRegistry registry);

    // Every manifest passes the import guard for bundling and names a dataset of its own before
    // anything is written; the report is the counters as they stood before the commit.
    BibleResult<BibleAcademicImportReport> build(const QString& packVersion,
                                                 const QList<BibleDatasetManifest>& manifests,
                                                 const QDateTime& generatedAt, const Body& body);
    // The provenance every entry of the dataset version must carry.
    BibleResult<SourceProvenance> provenance(const QString& datasetVersionID) const;
    // The entry and its spans, the subverses dropped; its provenance must name the dataset
    // version.
    BibleResult<void> insert(const BibleAcademicEntry& entry, const QString& datasetVersionID);
    // Integrity, schema version 1, foreign keys, and the entry and link counts of the build.
    BibleResult<void> validate();
    // Compacts and leaves the file alone in rollback-journal mode.
    BibleResult<void> optimize();

    BibleAcademicImportReport report() const;
    SQLiteDatabase& database() { return *m_database; }

private:
    BibleAcademicCorpusWriter(std::unique_ptr<SQLiteDatabase> database, LicenseRegistry registry);
    // The dataset rows, the body and the finished run, inside the open transaction.
    BibleResult<void> buildSteps(const QString& runID, const Body& body);
    BibleResult<void> finishImportRun(const QString& runID);

    std::unique_ptr<SQLiteDatabase> m_database;
    LicenseRegistry m_registry;
    QHash<QString, BibleDatasetManifest> m_manifestsByID;
    qint64 m_importedEntries = 0;
    qint64 m_importedReferenceLinks = 0;
    QMap<QString, qint64> m_entriesByDataset;
    QDateTime m_importTimestamp;
};

} // namespace BibleKit
