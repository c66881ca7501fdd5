// One lexicon article about a lemma.
#pragma once

#include "BibleKit/Domain/SourceProvenance.h"

namespace BibleKit {

// Plain value tied to its lemma by id alone; word studies carry a list of these.
struct LexiconEntry {
    QString id;
    QString lemmaID;
    QString headword;
    QString definition;
    SourceProvenance provenance;

    // Compares provenance too, so identical articles with different source versions are unequal.
    bool operator==(const LexiconEntry&) const = default;

    // A member added above but not listed here still counts in equality yet is missing from this
    // field list.
    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"id", &LexiconEntry::id},
                               JsonField{"lemmaID", &LexiconEntry::lemmaID},
                               JsonField{"headword", &LexiconEntry::headword},
                               JsonField{"definition", &LexiconEntry::definition},
                               JsonField{"provenance", &LexiconEntry::provenance});
    }
};

} // namespace BibleKit
