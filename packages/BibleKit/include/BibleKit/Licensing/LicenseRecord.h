// One reviewed dataset version: its publisher, licence, owed attribution, the digests of the
// artefacts that were reviewed and what may be done with it.
#pragma once

#include "BibleKit/Json/JsonFields.h"
#include "BibleKit/Licensing/LicensePolicy.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QUrl>

namespace BibleKit {

struct LicenseRecord {
    QString datasetID;
    QString sourceVersion;
    QString sourceID;
    QString displayName;
    LicensePolicy policy = LicensePolicy::blocked;
    QString licenseID;
    QUrl licenseURL;
    // Manifests must declare the identical text.
    QString attribution;
    QSet<QString> approvedChecksumsSHA256;
    QDateTime reviewedAt;
    QString reviewNote;

    LicenseRecord() = default;
    // Lower-cases every approved digest, so two letter-case forms collapse into one.
    LicenseRecord(QString datasetID, QString sourceVersion, QString sourceID, QString displayName,
                  LicensePolicy policy, QString licenseID, QUrl licenseURL, QString attribution,
                  const QSet<QString>& approvedChecksumsSHA256, QDateTime reviewedAt,
                  QString reviewNote);

    // datasetID, "@", sourceVersion: the registry's key.
    QString id() const { return datasetID + u'@' + sourceVersion; }

    bool operator==(const LicenseRecord&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(
            JsonField{"datasetID", &LicenseRecord::datasetID},
            JsonField{"sourceVersion", &LicenseRecord::sourceVersion},
            JsonField{"sourceID", &LicenseRecord::sourceID},
            JsonField{"displayName", &LicenseRecord::displayName},
            JsonField{"policy", &LicenseRecord::policy},
            JsonField{"licenseID", &LicenseRecord::licenseID},
            JsonField{"licenseURL", &LicenseRecord::licenseURL},
            JsonField{"attribution", &LicenseRecord::attribution},
            JsonField{"approvedChecksumsSHA256", &LicenseRecord::approvedChecksumsSHA256},
            JsonField{"reviewedAt", &LicenseRecord::reviewedAt},
            JsonField{"reviewNote", &LicenseRecord::reviewNote});
    }
};

} // namespace BibleKit
