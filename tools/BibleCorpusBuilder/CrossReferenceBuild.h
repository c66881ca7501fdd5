// The cross-reference stage: the OpenBible snapshot read into a new pack, validated, compacted,
// accepted by the program's validator and shipped compressed beside its manifest; the
// uncompressed database never stays in the data folder.
#pragma once

#include "ShippedData.h"

namespace BibleCorpusBuilder {

// "velmo-bible-cross-references.sqlite.zst" and "cross-reference-manifest.json".
BibleKit::BibleResult<QString> buildCrossReferencePack(const BuildFolders& folders,
                                                       ShippedData& shipped);

} // namespace BibleCorpusBuilder
