/*
 * Builds the manifest of an evidence pack, whose expected figures count relationships, range
 * targets and negative votes. Reading and writing go through ManifestFile, with this class
 * supplying only its type or its toJson result.
 */
#include "BibleKit/Importing/BibleEvidencePackManifest.h"

namespace BibleKit {

// Stores the three counts unchecked, and they share one type, so callers must keep their order.
// The checksum is lower-cased to make a textual comparison independent of the letter case it was
// supplied in.
BibleEvidencePackManifest::BibleEvidencePackManifest(QString packID, QString packVersion,
                                                     qint64 schemaVersion, QDateTime generatedAt,
                                                     const QString& databaseChecksumSHA256,
                                                     QList<BibleDatasetManifest> datasets,
                                                     qint64 expectedRelationshipCount,
                                                     qint64 expectedRangeTargetCount,
                                                     qint64 expectedNegativeVoteCount)
    : packID(std::move(packID)), packVersion(std::move(packVersion)), schemaVersion(schemaVersion),
      generatedAt(std::move(generatedAt)), databaseChecksumSHA256(databaseChecksumSHA256.toLower()),
      datasets(std::move(datasets)), expectedRelationshipCount(expectedRelationshipCount),
      expectedRangeTargetCount(expectedRangeTargetCount),
      expectedNegativeVoteCount(expectedNegativeVoteCount)
{
}

BibleResult<BibleEvidencePackManifest> BibleEvidencePackManifest::decode(const QString& path)
{
    return ManifestFile::decode<BibleEvidencePackManifest>(path);
}

QByteArray BibleEvidencePackManifest::encoded(bool prettyPrinted) const
{
    return ManifestFile::written(toJson(*this), prettyPrinted);
}

} // namespace BibleKit
