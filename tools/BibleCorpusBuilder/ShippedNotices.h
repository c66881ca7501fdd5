// The Portuguese notices that ship with the data: each dataset a shipped database holds, with
// its version, licence, source, the credit its licence asks for and what the build changed,
// written from the manifests.
#pragma once

#include "ShippedData.h"

namespace BibleCorpusBuilder {

QByteArray noticesText(const QList<BibleKit::BibleDatasetManifest>& datasets);
// "THIRD_PARTY_NOTICES.md" in the data folder.
BibleKit::BibleResult<void> writeNotices(const BuildFolders& folders, const ShippedData& shipped);

} // namespace BibleCorpusBuilder
