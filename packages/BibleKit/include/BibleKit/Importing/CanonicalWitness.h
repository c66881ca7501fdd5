// A textual note on a verse, and optionally on one of its tokens: a translator's footnote or a
// note of an original-language text.
#pragma once

#include "BibleKit/Domain/BibleReference.h"

#include <QString>

#include <optional>

namespace BibleKit {

struct CanonicalWitness {
    QString id;
    BibleReference reference;
    std::optional<QString> tokenID;
    QString datasetVersionID;
    QString witnessType;
    // Shown with the note.
    QString label;
    std::optional<QString> reading;
    std::optional<QString> note;
};

} // namespace BibleKit
