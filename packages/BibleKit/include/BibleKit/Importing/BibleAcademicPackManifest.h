// The manifest of the academic pack: its identity and version, schema version, when it was
// generated, the database file's digest, its datasets and the entry and passage-link counts the
// validator must find, in all and per dataset version.
#pragma once

#include "BibleKit/Importing/BibleDatasetManifest.h"
#include "BibleKit/Importing/ManifestFile.h"

#include <QList>
#include <QMap>

namespace BibleKit {

struct BibleAcademicPackManifest {
    // "velmo-bible-academic"; the database file is this id and ".sqlite".
    QString packID;
    QString packVersion;
    qint64 schemaVersion = 0;
    QDateTime generatedAt;
    QString databaseChecksumSHA256;
    QList<BibleDatasetManifest> datasets;
    qint64 expectedEntryCount = 0;
    qint64 expectedReferenceLinkCount = 0;
    // Keyed by dataset version id.
    QMap<QString, qint64> expectedEntriesByDataset;

    BibleAcademicPackManifest() = default;
    // Stores the digest lower-cased; decoding keeps it as written.
    BibleAcademicPackManifest(QString packID, QString packVersion, qint64 schemaVersion,
                              QDateTime generatedAt, const QString& databaseChecksumSHA256,
                              QList<BibleDatasetManifest> datasets, qint64 expectedEntryCount,
                              qint64 expectedReferenceLinkCount,
                              QMap<QString, qint64> expectedEntriesByDataset);

    // The whole file as JSON with ISO 8601 dates.
    static BibleResult<BibleAcademicPackManifest> decode(const QString& path);
    QByteArray encoded(bool prettyPrinted) const;

    bool operator==(const BibleAcademicPackManifest&) const = default;

    static constexpr auto jsonFields()
    {
        using M = BibleAcademicPackManifest;
        return std::make_tuple(
            JsonField{"packID", &M::packID}, JsonField{"packVersion", &M::packVersion},
            JsonField{"schemaVersion", &M::schemaVersion},
            JsonField{"generatedAt", &M::generatedAt, JsonDateForm::wholeSeconds},
            JsonField{"databaseChecksumSHA256", &M::databaseChecksumSHA256},
            JsonField{"datasets", &M::datasets},
            JsonField{"expectedEntryCount", &M::expectedEntryCount},
            JsonField{"expectedReferenceLinkCount", &M::expectedReferenceLinkCount},
            JsonField{"expectedEntriesByDataset", &M::expectedEntriesByDataset});
    }
};

} // namespace BibleKit
