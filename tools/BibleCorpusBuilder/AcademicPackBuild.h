// The academic pack stage: the lexicons, syntax trees and notes read into a new pack, validated,
// compacted, accepted by the program's validator and shipped beside its manifest and the gloss
// index of its UBS entries.
#pragma once

#include "ShippedData.h"

namespace BibleCorpusBuilder {

// "velmo-bible-academic.sqlite", "academic-manifest.json" and "lexical-glosses.json".
BibleKit::BibleResult<QString> buildAcademicPack(const BuildFolders& folders, ShippedData& shipped);

} // namespace BibleCorpusBuilder
