// The Portuguese notices that ship with the data: each dataset a shipped database holds, with
// its version, licence, source, the credit its licence asks for and what the build changed,
// written from the manifests, then the texts of their licences.
#pragma once

#include "ShippedData.h"

namespace BibleCorpusBuilder {

// A licence text as it came with a dataset, and the datasets it covers.
struct LicenceText {
    QString title;
    QString text;
    QStringList datasetIDs;
};

QByteArray noticesText(const QList<BibleKit::BibleDatasetManifest>& datasets,
                       const QList<LicenceText>& licences);
// The licence texts of the shipped datasets: each dataset's own notice from its folder, and the
// full legal code of its licence.
BibleKit::BibleResult<QList<LicenceText>>
licenceTextsOf(const QString& datasetsFolder,
               const QList<BibleKit::BibleDatasetManifest>& datasets);
// "THIRD_PARTY_NOTICES.md" in the data folder.
BibleKit::BibleResult<void> writeNotices(const BuildFolders& folders, const ShippedData& shipped);

} // namespace BibleCorpusBuilder
