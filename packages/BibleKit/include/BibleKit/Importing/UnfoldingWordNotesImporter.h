// Reads the unfoldingWord translation notes (one tab-separated file per book, "tn_GEN.tsv")
// into the academic pack: one English entry per note on a passage, its Markdown made plain
// and led by the quoted words, the topic and the support article in Portuguese lead-ins.
// Introductions, unknown books and empty notes are skipped; file and writer errors end it.
#pragma once

#include "BibleKit/BibleResult.h"

#include <QString>

namespace BibleKit {

class BibleAcademicCorpusWriter;

class UnfoldingWordNotesImporter {
public:
    // Files in file-name order; fails when the folder holds no note file.
    BibleResult<void> importDirectory(const QString& directory, const QString& datasetVersionID,
                                      BibleAcademicCorpusWriter& writer) const;
};

} // namespace BibleKit
