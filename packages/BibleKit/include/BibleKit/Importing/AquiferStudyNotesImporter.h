// Reads the Aquifer open study notes (".content.json" files, each an array of notes with HTML
// text and the passages they comment on) into the academic pack: one entry per note that has
// text and a passage that reads. A passage running into another book keeps only its start.
#pragma once

#include "BibleKit/BibleResult.h"

#include <QString>

namespace BibleKit {

class BibleAcademicCorpusWriter;

class AquiferStudyNotesImporter {
public:
    // Files in plain file-name order; fails when the folder holds no note file.
    BibleResult<void> importDirectory(const QString& directory, const QString& datasetVersionID,
                                      BibleAcademicCorpusWriter& writer) const;

    // The two-letter code of a language the notes tag with three ("por" is "pt"); any other
    // tag stays as it is.
    static QString languageCode(const QString& tag);
};

} // namespace BibleKit
