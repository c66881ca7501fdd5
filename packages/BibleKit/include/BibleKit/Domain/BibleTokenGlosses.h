// The Portuguese and English glosses of one lemma, in the order they were found, and the
// headword a shipped dictionary gives the word when its lemma is only a code of its source (the
// Hebrew Bible's: "b/7225" is רֵאשִׁית).
#pragma once

#include "BibleKit/Domain/BibleLexicalGloss.h"

#include <QList>

namespace BibleKit {

struct BibleTokenGlosses {
    QList<BibleLexicalGloss> portuguese;
    QList<BibleLexicalGloss> english;
    std::optional<QString> headword;

    bool operator==(const BibleTokenGlosses&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"portuguese", &BibleTokenGlosses::portuguese},
                               JsonField{"english", &BibleTokenGlosses::english},
                               JsonField{"headword", &BibleTokenGlosses::headword});
    }
};

} // namespace BibleKit
