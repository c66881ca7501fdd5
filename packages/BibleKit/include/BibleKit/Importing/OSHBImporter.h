// Reads the Hebrew Bible published as one OSIS XML file per book (the WLC versification), with
// its optional "VerseMap.xml", into the main corpus: its verses placed by the map, its words
// with lemma, Strong numbers and morphology, and its variant and editorial notes. The XML is
// read without namespace processing and no external entity is ever loaded. Content it cannot
// place is skipped; file, XML and writer errors end the import.
#pragma once

#include "BibleKit/BibleResult.h"

#include <QString>

namespace BibleKit {

class BibleCorpusWriter;

class OSHBImporter {
public:
    // The text's dataset version owns the verses and word texts, the annotation's the lemmas,
    // morphology and notes; the build must have registered both.
    BibleResult<void> importDirectory(const QString& directory, const QString& textDatasetVersionID,
                                      const QString& annotationDatasetVersionID,
                                      BibleCorpusWriter& writer) const;
};

} // namespace BibleKit
