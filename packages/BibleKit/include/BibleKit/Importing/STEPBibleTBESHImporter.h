// Reads STEPBible's brief lexicon of Hebrew and Aramaic (TBESH: tab-separated rows after a
// preamble, keyed by extended Strong numbers) into the academic pack: one short summary entry
// per Hebrew row, with gloss, Hebrew form, transliteration and morphology class. The Meaning
// column, of separate provenance, is never read.
#pragma once

#include "BibleKit/BibleResult.h"

#include <QHash>
#include <QString>

namespace BibleKit {

class BibleAcademicCorpusWriter;

class STEPBibleTBESHImporter {
public:
    // Fails when no header row ("eStrong#" first, a "Meaning" column) is found.
    BibleResult<void> importFile(const QString& path, const QString& datasetVersionID,
                                 BibleAcademicCorpusWriter& writer) const;
    // The Hebrew form of each Hebrew or Aramaic row by its upper-cased extended Strong number
    // ("H7225", "H1254A"), the first row of a number winning; the same header is required.
    static BibleResult<QHash<QString, QString>> hebrewHeadwords(const QString& path);
};

} // namespace BibleKit
