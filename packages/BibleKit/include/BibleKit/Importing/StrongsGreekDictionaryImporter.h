// Reads Strong's Dictionary of Greek Words (1890, public domain; Ulrik Petersen's XML) into the
// academic pack: one short entry per Greek word with its English sense as a reader takes it from
// the derivation and the definition together (the origin apart), its Greek form, its
// transliteration and the King James Version's renderings, keyed by its Strong number ("G0615"),
// so that every Greek word of the New Testament has an English sense. A reference to another
// entry reads as that entry's Greek word and number ("μικρός (G3398)"). The file's DTD
// is its own and internal; no entity is ever loaded.
#pragma once

#include "BibleKit/BibleResult.h"

#include <QString>

namespace BibleKit {

class BibleAcademicCorpusWriter;

class StrongsGreekDictionaryImporter {
public:
    // Fails when the file holds no entry.
    BibleResult<void> importFile(const QString& path, const QString& datasetVersionID,
                                 BibleAcademicCorpusWriter& writer) const;
};

} // namespace BibleKit
