// One short gloss of a lemma, with the provenance of the record it was cut from.
#pragma once

#include "BibleKit/Domain/SourceProvenance.h"

namespace BibleKit {

struct BibleLexicalGloss {
    // The lexicon or academic entry's id.
    QString id;
    QString text;
    SourceProvenance provenance;

    bool operator==(const BibleLexicalGloss&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"id", &BibleLexicalGloss::id},
                               JsonField{"text", &BibleLexicalGloss::text},
                               JsonField{"provenance", &BibleLexicalGloss::provenance});
    }
};

} // namespace BibleKit
