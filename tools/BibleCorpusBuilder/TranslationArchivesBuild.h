// The downloadable translations: each one translation's main corpus database, compressed as one
// Zstandard frame into the downloads folder that the download server publishes, with its corpus
// manifest shipped in the data folder.
#pragma once

#include "ShippedData.h"

namespace BibleCorpusBuilder {

// "velmo-bible-<id>.sqlite.zst" and "corpus-manifest-<id>.json" for "porbr2018" and "engwebp".
BibleKit::BibleResult<QString> buildTranslationArchives(const BuildFolders& folders,
                                                        ShippedData& shipped);

} // namespace BibleCorpusBuilder
