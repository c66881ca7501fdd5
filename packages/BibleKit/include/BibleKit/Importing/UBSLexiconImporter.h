// Reads one UBS open-licence lexicon (a JSON array of lexical entries with base forms, meanings
// and senses) into the academic pack: one entry per sense in the requested language, with its
// definitions and glosses, part of speech, lemma, first Strong number and up to 24 passages.
// Elements missing what they need are skipped; file, JSON and writer errors end it.
#pragma once

#include "BibleKit/BibleResult.h"

#include <QString>

namespace BibleKit {

class BibleAcademicCorpusWriter;
class BibleLexicalGlossIndexWriter;

class UBSLexiconImporter {
public:
    // A sense matches when its language begins with languageCode ("pt" takes "pt-BR"); one
    // without a language takes languageCode. When glosses is given, each written entry's
    // glosses are filed there under its id.
    BibleResult<void> importFile(const QString& path, const QString& languageCode,
                                 const QString& datasetVersionID, BibleAcademicCorpusWriter& writer,
                                 BibleLexicalGlossIndexWriter* glosses = nullptr) const;
};

} // namespace BibleKit
