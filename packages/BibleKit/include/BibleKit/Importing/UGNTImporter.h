// Reads the Greek New Testament published as one USFM file per book, with one attributed word a
// line, into the main corpus: its verses, its words with lemma, Strong number and morphology,
// and its textual footnotes. Lines it cannot read are skipped; file and writer errors end it.
#pragma once

#include "BibleKit/BibleResult.h"

#include <QString>

namespace BibleKit {

class BibleCorpusWriter;

class UGNTImporter {
public:
    // Identifiers begin "ugnt." and the version of the dataset version given.
    BibleResult<void> importDirectory(const QString& directory, const QString& datasetVersionID,
                                      BibleCorpusWriter& writer) const;
};

} // namespace BibleKit
