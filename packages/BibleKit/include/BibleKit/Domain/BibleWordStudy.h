// The study of one original-language token: its lemma's occurrence count, the occurrences
// listed (possibly fewer than the count) and the lexicon entries explaining the lemma.
#pragma once

#include "BibleKit/Domain/LexiconEntry.h"
#include "BibleKit/Domain/Occurrence.h"
#include "BibleKit/Domain/OriginalToken.h"

#include <QList>

namespace BibleKit {

struct BibleWordStudy {
    OriginalToken token;
    qint64 occurrenceCount = 0;
    QList<Occurrence> occurrences;
    QList<LexiconEntry> lexiconEntries;

    bool operator==(const BibleWordStudy&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"token", &BibleWordStudy::token},
                               JsonField{"occurrenceCount", &BibleWordStudy::occurrenceCount},
                               JsonField{"occurrences", &BibleWordStudy::occurrences},
                               JsonField{"lexiconEntries", &BibleWordStudy::lexiconEntries});
    }
};

} // namespace BibleKit
