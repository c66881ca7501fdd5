// The manifest of the cross-reference pack: its identity and version, schema version, when it
// was built, the database file's digest, its datasets and the counts the validator must find.
#pragma once

#include "BibleKit/Importing/BibleDatasetManifest.h"
#include "BibleKit/Importing/ManifestFile.h"

#include <QList>

namespace BibleKit {

struct BibleEvidencePackManifest {
    // "velmo-bible-cross-references".
    QString packID;
    QString packVersion;
    qint64 schemaVersion = 0;
    QDateTime generatedAt;
    QString databaseChecksumSHA256;
    QList<BibleDatasetManifest> datasets;
    qint64 expectedRelationshipCount = 0;
    qint64 expectedRangeTargetCount = 0;
    qint64 expectedNegativeVoteCount = 0;

    BibleEvidencePackManifest() = default;
    // Stores the digest lower-cased; decoding keeps it as written.
    BibleEvidencePackManifest(QString packID, QString packVersion, qint64 schemaVersion,
                              QDateTime generatedAt, const QString& databaseChecksumSHA256,
                              QList<BibleDatasetManifest> datasets,
                              qint64 expectedRelationshipCount, qint64 expectedRangeTargetCount,
                              qint64 expectedNegativeVoteCount);

    // The whole file as JSON with ISO 8601 dates.
    static BibleResult<BibleEvidencePackManifest> decode(const QString& path);
    QByteArray encoded(bool prettyPrinted) const;

    bool operator==(const BibleEvidencePackManifest&) const = default;

    static constexpr auto jsonFields()
    {
        using M = BibleEvidencePackManifest;
        return std::make_tuple(
            JsonField{"packID", &M::packID}, JsonField{"packVersion", &M::packVersion},
            JsonField{"schemaVersion", &M::schemaVersion},
            JsonField{"generatedAt", &M::generatedAt, JsonDateForm::wholeSeconds},
            JsonField{"databaseChecksumSHA256", &M::databaseChecksumSHA256},
            JsonField{"datasets", &M::datasets},
            JsonField{"expectedRelationshipCount", &M::expectedRelationshipCount},
            JsonField{"expectedRangeTargetCount", &M::expectedRangeTargetCount},
            JsonField{"expectedNegativeVoteCount", &M::expectedNegativeVoteCount});
    }
};

} // namespace BibleKit
