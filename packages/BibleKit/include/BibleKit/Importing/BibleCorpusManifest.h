// The manifest of the main corpus database (and of each optional translation database): corpus
// and schema versions, when it was generated, the database file's digest and its datasets.
#pragma once

#include "BibleKit/Importing/BibleDatasetManifest.h"
#include "BibleKit/Importing/ManifestFile.h"

#include <QList>

namespace BibleKit {

struct BibleCorpusManifest {
    QString corpusVersion;
    qint64 schemaVersion = 0;
    QDateTime generatedAt;
    QString databaseChecksumSHA256;
    // In the order the writer recorded them.
    QList<BibleDatasetManifest> datasets;

    BibleCorpusManifest() = default;
    // Stores the digest lower-cased; decoding keeps it as written.
    BibleCorpusManifest(QString corpusVersion, qint64 schemaVersion, QDateTime generatedAt,
                        const QString& databaseChecksumSHA256,
                        QList<BibleDatasetManifest> datasets);

    // The whole file as JSON with ISO 8601 dates.
    static BibleResult<BibleCorpusManifest> decode(const QString& path);
    QByteArray encoded(bool prettyPrinted) const;

    bool operator==(const BibleCorpusManifest&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(
            JsonField{"corpusVersion", &BibleCorpusManifest::corpusVersion},
            JsonField{"schemaVersion", &BibleCorpusManifest::schemaVersion},
            JsonField{"generatedAt", &BibleCorpusManifest::generatedAt, JsonDateForm::wholeSeconds},
            JsonField{"databaseChecksumSHA256", &BibleCorpusManifest::databaseChecksumSHA256},
            JsonField{"datasets", &BibleCorpusManifest::datasets});
    }
};

} // namespace BibleKit
