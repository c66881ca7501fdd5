// One verse found by a full-text search, with its book's display name.
#pragma once

#include "BibleKit/Domain/BibleVerse.h"

namespace BibleKit {

struct BibleSearchResult {
    BibleVerse verse;
    // The book's Portuguese name in the corpus.
    QString bookName;

    QString id() const { return verse.id; }

    bool operator==(const BibleSearchResult&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"verse", &BibleSearchResult::verse},
                               JsonField{"bookName", &BibleSearchResult::bookName});
    }
};

} // namespace BibleKit
