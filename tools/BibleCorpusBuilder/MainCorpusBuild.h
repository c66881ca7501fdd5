// The main corpus stage, and the downloadable translations built the same way: the importers'
// parts read from the datasets folder into a new database, validated, compacted and declared by
// a corpus manifest.
#pragma once

#include "MainCorpusParts.h"
#include "ShippedData.h"

#include "BibleKit/Importing/BibleCorpusManifest.h"
#include "BibleKit/Importing/BibleImportReport.h"

namespace BibleCorpusBuilder {

struct BuiltCorpus {
    BibleKit::BibleCorpusManifest manifest;
    BibleKit::BibleImportReport report;
};

// Writes the database at databasePath only once it is complete and the program's validator
// accepts it; nothing is left beside it on failure.
BibleKit::BibleResult<BuiltCorpus> buildCorpus(const QString& datasetsFolder,
                                               const QString& databasePath,
                                               const QList<MainCorpusPart>& parts);

// "velmo-bible.sqlite" and "corpus-manifest.json" in the data folder.
BibleKit::BibleResult<QString> buildMainCorpus(const BuildFolders& folders, ShippedData& shipped);

} // namespace BibleCorpusBuilder
