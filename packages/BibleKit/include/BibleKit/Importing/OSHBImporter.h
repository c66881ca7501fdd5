// Reads the Hebrew Bible published as one OSIS XML file per book (the WLC versification), with
// its optional "VerseMap.xml", into the main corpus: its verses placed by the map, its words
// with lemma (its Hebrew form and the source's code), Strong numbers and morphology, and its
// variant and editorial notes. The XML is read without namespace processing and no external entity
// is ever loaded. Content it cannot place is skipped; file, XML and writer errors end the import.
#pragma once

#include "BibleKit/BibleResult.h"

#include <QString>

namespace BibleKit {

class BibleCorpusWriter;
class HebrewLemmaForms;

class OSHBImporter {
public:
    // The text's dataset version owns the verses and word texts, the annotation's the lemmas,
    // morphology and notes; the build must have registered both. Each lemma takes its Hebrew
    // form from `lemmaForms` and keeps the source's code beside it.
    BibleResult<void> importDirectory(const QString& directory, const QString& textDatasetVersionID,
                                      const QString& annotationDatasetVersionID,
                                      const HebrewLemmaForms& lemmaForms,
                                      BibleCorpusWriter& writer) const;
};

} // namespace BibleKit
