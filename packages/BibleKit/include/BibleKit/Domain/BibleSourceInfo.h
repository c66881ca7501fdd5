// One dataset version recorded in a corpus database, as the sources and licences view lists it.
#pragma once

#include "BibleKit/Json/JsonFields.h"
#include "BibleKit/Licensing/LicensePolicy.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

namespace BibleKit {

struct BibleSourceInfo {
    // Forms the id together with sourceVersion: "a" and "2" give "a@2". As nothing is escaped,
    // "a@b" with "c" and "a" with "b@c" give the same id.
    QString datasetID;
    QString sourceID;
    QString sourceVersion;
    QString displayName;
    // Starts as blocked, so a record whose policy was not filled in does not pass for a permitted
    // one.
    LicensePolicy policy = LicensePolicy::blocked;
    QString licenseID;
    QUrl licenseURL;
    QUrl sourceURL;
    QString attribution;
    // Absent and empty are different values here, and equality tells them apart.
    std::optional<QString> modifications;
    QString checksum;
    // An invalid QDateTime until it is set.
    QDateTime installedAt;
    bool isActive = false;

    // datasetID, "@", sourceVersion, nothing trimmed or escaped.
    QString id() const { return datasetID + u'@' + sourceVersion; }

    // Compares all the fields, installedAt and isActive included, so two records with the same id
    // can still be unequal.
    bool operator==(const BibleSourceInfo&) const = default;

    static constexpr auto jsonFields()
    {
        // Pairs each key with its member. A new field must be added here too, or code that walks
        // this tuple will not see it; id() is derived and therefore not listed.
        return std::make_tuple(JsonField{"datasetID", &BibleSourceInfo::datasetID},
                               JsonField{"sourceID", &BibleSourceInfo::sourceID},
                               JsonField{"sourceVersion", &BibleSourceInfo::sourceVersion},
                               JsonField{"displayName", &BibleSourceInfo::displayName},
                               JsonField{"policy", &BibleSourceInfo::policy},
                               JsonField{"licenseID", &BibleSourceInfo::licenseID},
                               JsonField{"licenseURL", &BibleSourceInfo::licenseURL},
                               JsonField{"sourceURL", &BibleSourceInfo::sourceURL},
                               JsonField{"attribution", &BibleSourceInfo::attribution},
                               JsonField{"modifications", &BibleSourceInfo::modifications},
                               JsonField{"checksum", &BibleSourceInfo::checksum},
                               JsonField{"installedAt", &BibleSourceInfo::installedAt},
                               JsonField{"isActive", &BibleSourceInfo::isActive});
    }
};

} // namespace BibleKit
