/*
 * Builds the manifest of an academic pack and passes its reading and writing to ManifestFile,
 * which takes the type for decoding and the toJson result for encoding. The expected entry and
 * link counts, in total and by dataset, are stored as given, without being compared with one
 * another here.
 */
#include "BibleKit/Importing/BibleAcademicPackManifest.h"

namespace BibleKit {

// The checksum is lower-cased so that the same hexadecimal digest has one spelling when compared
// as text; this is why it arrives by reference while the other strings are moved in.
BibleAcademicPackManifest::BibleAcademicPackManifest(QString packID, QString packVersion,
                                                     qint64 schemaVersion, QDateTime generatedAt,
                                                     const QString& databaseChecksumSHA256,
                                                     QList<BibleDatasetManifest> datasets,
                                                     qint64 expectedEntryCount,
                                                     qint64 expectedReferenceLinkCount,
                                                     QMap<QString, qint64> expectedEntriesByDataset)
    : packID(std::move(packID)), packVersion(std::move(packVersion)), schemaVersion(schemaVersion),
      generatedAt(std::move(generatedAt)), databaseChecksumSHA256(databaseChecksumSHA256.toLower()),
      datasets(std::move(datasets)), expectedEntryCount(expectedEntryCount),
      expectedReferenceLinkCount(expectedReferenceLinkCount),
      expectedEntriesByDataset(std::move(expectedEntriesByDataset))
{
}

BibleResult<BibleAcademicPackManifest> BibleAcademicPackManifest::decode(const QString& path)
{
    return ManifestFile::decode<BibleAcademicPackManifest>(path);
}

QByteArray BibleAcademicPackManifest::encoded(bool prettyPrinted) const
{
    return ManifestFile::written(toJson(*this), prettyPrinted);
}

} // namespace BibleKit
