/*
 * Describes one dataset's source, licence and checksum, and turns that description into the
 * provenance record that goes with imported data.
 */
#include "BibleKit/Importing/BibleDatasetManifest.h"

namespace BibleKit {

// The checksum is stored in lower case, and provenance() passes on that form.
BibleDatasetManifest::BibleDatasetManifest(QString datasetID, QString sourceID, QString displayName,
                                           QString sourceVersion, QUrl sourceURL, QString licenseID,
                                           QUrl licenseURL, QDateTime retrievedAt,
                                           const QString& checksumSHA256, QString attribution,
                                           std::optional<QString> modifications)
    : datasetID(std::move(datasetID)), sourceID(std::move(sourceID)),
      displayName(std::move(displayName)), sourceVersion(std::move(sourceVersion)),
      sourceURL(std::move(sourceURL)), licenseID(std::move(licenseID)),
      licenseURL(std::move(licenseURL)), retrievedAt(std::move(retrievedAt)),
      checksumSHA256(checksumSHA256.toLower()), attribution(std::move(attribution)),
      modifications(std::move(modifications))
{
}

// The values are matched by position, not by name. Several neighbours share a type, so two swapped
// strings or URLs would still compile; keep this order in step with SourceProvenance.
SourceProvenance BibleDatasetManifest::provenance() const
{
    return {sourceID,   datasetID,   sourceVersion,  sourceURL,   licenseID,
            licenseURL, retrievedAt, checksumSHA256, attribution, modifications};
}

} // namespace BibleKit
