// One version of one public dataset as a corpus manifest declares it: source, licence, when it
// was retrieved, the digest of what was retrieved, the owed attribution and what was changed.
#pragma once

#include "BibleKit/Domain/SourceProvenance.h"

namespace BibleKit {

struct BibleDatasetManifest {
    QString datasetID;
    QString sourceID;
    QString displayName;
    QString sourceVersion;
    QUrl sourceURL;
    QString licenseID;
    QUrl licenseURL;
    QDateTime retrievedAt;
    QString checksumSHA256;
    QString attribution;
    std::optional<QString> modifications;

    BibleDatasetManifest() = default;
    // Stores the digest lower-cased; decoding keeps it as written.
    BibleDatasetManifest(QString datasetID, QString sourceID, QString displayName,
                         QString sourceVersion, QUrl sourceURL, QString licenseID, QUrl licenseURL,
                         QDateTime retrievedAt, const QString& checksumSHA256, QString attribution,
                         std::optional<QString> modifications);

    // datasetID, "@", sourceVersion: the registry's key and the databases' dataset_version_id.
    QString id() const { return datasetID + u'@' + sourceVersion; }
    SourceProvenance provenance() const;

    bool operator==(const BibleDatasetManifest&) const = default;

    static constexpr auto jsonFields()
    {
        constexpr auto seconds = JsonDateForm::wholeSeconds;
        return std::make_tuple(
            JsonField{"datasetID", &BibleDatasetManifest::datasetID},
            JsonField{"sourceID", &BibleDatasetManifest::sourceID},
            JsonField{"displayName", &BibleDatasetManifest::displayName},
            JsonField{"sourceVersion", &BibleDatasetManifest::sourceVersion},
            JsonField{"sourceURL", &BibleDatasetManifest::sourceURL},
            JsonField{"licenseID", &BibleDatasetManifest::licenseID},
            JsonField{"licenseURL", &BibleDatasetManifest::licenseURL},
            JsonField{"retrievedAt", &BibleDatasetManifest::retrievedAt, seconds},
            JsonField{"checksumSHA256", &BibleDatasetManifest::checksumSHA256},
            JsonField{"attribution", &BibleDatasetManifest::attribution},
            JsonField{"modifications", &BibleDatasetManifest::modifications});
    }
};

} // namespace BibleKit
