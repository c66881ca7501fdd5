// A note about the text of a verse or one of its words: a translation footnote, a textual note
// of the Greek New Testament, a variant or editorial note of the Hebrew Bible.
#pragma once

#include "BibleKit/Domain/BibleReference.h"
#include "BibleKit/Domain/SourceProvenance.h"

namespace BibleKit {

struct TextualWitness {
    QString id;
    BibleReference reference;
    std::optional<QString> tokenID;
    // "translation-footnote", "textual-note", "textual-variant", "editorial-note".
    QString witnessType;
    // The shipped corpus labels footnotes "Nota editorial da traducao" and Greek textual notes
    // "Nota textual UGNT"; Hebrew notes carry their reading's type or mark, else "Ketiv/Qere"
    // for variants and "OSHB" for editorial notes.
    QString label;
    std::optional<QString> reading;
    std::optional<QString> note;
    SourceProvenance provenance;

    bool operator==(const TextualWitness&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"id", &TextualWitness::id},
                               JsonField{"reference", &TextualWitness::reference},
                               JsonField{"tokenID", &TextualWitness::tokenID},
                               JsonField{"witnessType", &TextualWitness::witnessType},
                               JsonField{"label", &TextualWitness::label},
                               JsonField{"reading", &TextualWitness::reading},
                               JsonField{"note", &TextualWitness::note},
                               JsonField{"provenance", &TextualWitness::provenance});
    }
};

} // namespace BibleKit
