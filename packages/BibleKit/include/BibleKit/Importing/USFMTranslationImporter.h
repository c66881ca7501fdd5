// Reads one translation published as a folder of USFM books into the main corpus: the
// translation, the plain text of every verse numbered in reading order, and every translator's
// footnote as a witness of its verse. Text it cannot place (an unknown book, a bridged or
// lettered verse number, text outside a verse) is skipped; file and writer errors end it.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Importing/CanonicalTranslation.h"

#include <QString>

namespace BibleKit {

class BibleCorpusWriter;

class USFMTranslationImporter {
public:
    // A whole translation must hold every chapter of the canon, each numbered from verse 1
    // without a gap; a folder of some books is taken as it is.
    enum class Completeness { asFound, wholeCanon };

    // The books are read in canon order, whatever their files are called; a verse left empty
    // but for its notes is kept with them. A whole translation that misses a verse fails,
    // naming what is missing.
    BibleResult<void> importDirectory(const QString& directory,
                                      const CanonicalTranslation& translation,
                                      BibleCorpusWriter& writer,
                                      Completeness completeness = Completeness::asFound) const;
};

} // namespace BibleKit
