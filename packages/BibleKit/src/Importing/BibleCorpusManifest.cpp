/*
 * Builds the manifest of a corpus database with its datasets, and leaves reading and writing to
 * ManifestFile.
 */
#include "BibleKit/Importing/BibleCorpusManifest.h"

namespace BibleKit {

// Lower-cases the database checksum, so digests that differ only in letter case compare equal; the
// version and dates are stored as given.
BibleCorpusManifest::BibleCorpusManifest(QString corpusVersion, qint64 schemaVersion,
                                         QDateTime generatedAt,
                                         const QString& databaseChecksumSHA256,
                                         QList<BibleDatasetManifest> datasets)
    : corpusVersion(std::move(corpusVersion)), schemaVersion(schemaVersion),
      generatedAt(std::move(generatedAt)), databaseChecksumSHA256(databaseChecksumSHA256.toLower()),
      datasets(std::move(datasets))
{
}

BibleResult<BibleCorpusManifest> BibleCorpusManifest::decode(const QString& path)
{
    return ManifestFile::decode<BibleCorpusManifest>(path);
}

QByteArray BibleCorpusManifest::encoded(bool prettyPrinted) const
{
    return ManifestFile::written(toJson(*this), prettyPrinted);
}

} // namespace BibleKit
