// Reads STEPBible's brief lexicon of Hebrew and Aramaic (TBESH: tab-separated rows after a
// preamble, keyed by extended Strong numbers) into the academic pack: one short summary entry
// per Hebrew row, with gloss, Hebrew form, transliteration and morphology class. The Meaning
// column, of separate provenance, is never read.
#pragma once

#include "BibleKit/BibleResult.h"

#include <QString>

namespace BibleKit {

class BibleAcademicCorpusWriter;

class STEPBibleTBESHImporter {
public:
    // Fails when no header row ("eStrong#" first, a "Meaning" column) is found.
    BibleResult<void> importFile(const QString& path, const QString& datasetVersionID,
                                 BibleAcademicCorpusWriter& writer) const;
};

} // namespace BibleKit
