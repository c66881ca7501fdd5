// The reviewed content licences keyed by dataset version, and the decisions drawn from them:
// whether an operation may be performed on a version, and whether a whole corpus may be
// distributed under a profile. Pure data and pure functions; nothing here fails.
#pragma once

#include "BibleKit/Licensing/BibleDistributionDecision.h"
#include "BibleKit/Licensing/BibleDistributionProfile.h"
#include "BibleKit/Licensing/ContentOperation.h"
#include "BibleKit/Licensing/LicenseRecord.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <optional>

namespace BibleKit {

struct BibleAcademicPackManifest;
struct BibleCorpusManifest;
struct BibleDatasetManifest;
struct BibleEvidencePackManifest;

class LicenseRegistry {
public:
    // Two records with one id are a programming error and stop the program.
    explicit LicenseRegistry(const QList<LicenseRecord>& records);

    // The built-in registry of the reviewed dataset versions, built once per process.
    static const LicenseRegistry& reviewedFoundation();
    // The record ids the store profile admits without a written approval.
    static const QSet<QString>& appStoreConservativeAllowlist();

    const QHash<QString, LicenseRecord>& records() const { return m_records; }
    // Exact, case-sensitive key.
    std::optional<LicenseRecord> record(const QString& datasetID,
                                        const QString& sourceVersion) const;
    // blocked when the version is not registered.
    LicensePolicy policy(const QString& datasetID, const QString& sourceVersion) const;
    bool allows(ContentOperation operation, const QString& datasetID,
                const QString& sourceVersion) const;
    // Sorted by id.
    QList<LicenseRecord> reviewedRecords() const;

    BibleDistributionDecision
    distributionDecision(BibleDistributionProfile profile, const QString& datasetID,
                         const QString& sourceVersion,
                         const QSet<QString>& writtenApprovalRecordIDs) const;
    BibleDistributionDecision
    distributionDecision(BibleDistributionProfile profile,
                         const QList<BibleDatasetManifest>& datasets,
                         const QSet<QString>& writtenApprovalRecordIDs) const;
    BibleDistributionDecision
    distributionDecision(BibleDistributionProfile profile, const BibleCorpusManifest& manifest,
                         const QSet<QString>& writtenApprovalRecordIDs) const;
    BibleDistributionDecision
    distributionDecision(BibleDistributionProfile profile,
                         const BibleAcademicPackManifest& manifest,
                         const QSet<QString>& writtenApprovalRecordIDs) const;
    BibleDistributionDecision
    distributionDecision(BibleDistributionProfile profile,
                         const BibleEvidencePackManifest& manifest,
                         const QSet<QString>& writtenApprovalRecordIDs) const;

private:
    QHash<QString, LicenseRecord> m_records;
};

} // namespace BibleKit
