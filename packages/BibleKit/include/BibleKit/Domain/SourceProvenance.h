// Where a corpus item comes from: the dataset version, its licence, when it was retrieved, the
// digest of the retrieved artefact, the credit line and what was changed. Every item carries one.
#pragma once

#include "BibleKit/Json/JsonFields.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

namespace BibleKit {

struct SourceProvenance {
    QString sourceID;
    QString datasetID;
    QString sourceVersion;
    QUrl sourceURL;
    QString licenseID;
    QUrl licenseURL;
    QDateTime retrievedAt;
    // SHA-256 of the source artefact, stored as given.
    QString checksum;
    QString attribution;
    std::optional<QString> modifications;

    bool operator==(const SourceProvenance&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"sourceID", &SourceProvenance::sourceID},
                               JsonField{"datasetID", &SourceProvenance::datasetID},
                               JsonField{"sourceVersion", &SourceProvenance::sourceVersion},
                               JsonField{"sourceURL", &SourceProvenance::sourceURL},
                               JsonField{"licenseID", &SourceProvenance::licenseID},
                               JsonField{"licenseURL", &SourceProvenance::licenseURL},
                               JsonField{"retrievedAt", &SourceProvenance::retrievedAt},
                               JsonField{"checksum", &SourceProvenance::checksum},
                               JsonField{"attribution", &SourceProvenance::attribution},
                               JsonField{"modifications", &SourceProvenance::modifications});
    }
};

} // namespace BibleKit
