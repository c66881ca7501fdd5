// The main corpus build: the Portuguese and English translations and the Greek New Testament
// read from the datasets folder into a new database, validated, compacted and declared by its
// manifest beside it.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Importing/BibleImportReport.h"

#include <QString>

namespace BibleCorpusBuilder {

// Writes "velmo-bible.sqlite" and "corpus-manifest.json" into outputFolder, replacing both
// only once the new database is complete.
BibleKit::BibleResult<BibleKit::BibleImportReport> buildMainCorpus(const QString& datasetsFolder,
                                                                   const QString& outputFolder);

} // namespace BibleCorpusBuilder
