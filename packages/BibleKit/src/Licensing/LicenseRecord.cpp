/*
 * Builds a licence record from its parts, taking over the texts as given and normalising only the
 * approved digests.
 */
#include "BibleKit/Licensing/LicenseRecord.h"

namespace BibleKit {

LicenseRecord::LicenseRecord(QString datasetID, QString sourceVersion, QString sourceID,
                             QString displayName, LicensePolicy policy, QString licenseID,
                             QUrl licenseURL, QString attribution,
                             const QSet<QString>& approvedChecksumsSHA256, QDateTime reviewedAt,
                             QString reviewNote)
    : datasetID(std::move(datasetID)), sourceVersion(std::move(sourceVersion)),
      sourceID(std::move(sourceID)), displayName(std::move(displayName)), policy(policy),
      licenseID(std::move(licenseID)), licenseURL(std::move(licenseURL)),
      attribution(std::move(attribution)), reviewedAt(std::move(reviewedAt)),
      reviewNote(std::move(reviewNote))
{
    // Digests are held in lower case because the registry lowers a manifest's digest before
    // looking for it here; "AB12" and "ab12" become one entry. The parameter hides the member of
    // the same name, hence "this->".
    for (const QString& digest : approvedChecksumsSHA256)
        this->approvedChecksumsSHA256.insert(digest.toLower());
}

} // namespace BibleKit
