// The Portuguese and English glosses of one lemma, in the order they were found.
#pragma once

#include "BibleKit/Domain/BibleLexicalGloss.h"

#include <QList>

namespace BibleKit {

struct BibleTokenGlosses {
    QList<BibleLexicalGloss> portuguese;
    QList<BibleLexicalGloss> english;

    bool operator==(const BibleTokenGlosses&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"portuguese", &BibleTokenGlosses::portuguese},
                               JsonField{"english", &BibleTokenGlosses::english});
    }
};

} // namespace BibleKit
