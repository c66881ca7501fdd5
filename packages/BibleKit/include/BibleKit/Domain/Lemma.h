// The dictionary form that original-language tokens share; whole lemmas key gloss caches, so
// provenance takes part in equality.
#pragma once

#include "BibleKit/Domain/SourceProvenance.h"

namespace BibleKit {

struct Lemma {
    QString id;
    // "hbo" or "grc".
    QString languageCode;
    QString normalizedForm;
    std::optional<QString> transliteration;
    // "G" and digits, or "H" and four digits, several joined by "/".
    std::optional<QString> strongNumber;
    SourceProvenance provenance;
    // The lemma as its source writes it, where that is a code and not a form (OSHB's
    // "b/7225" for ב + רֵאשִׁית).
    std::optional<QString> sourceCode;

    bool operator==(const Lemma&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"id", &Lemma::id},
                               JsonField{"languageCode", &Lemma::languageCode},
                               JsonField{"normalizedForm", &Lemma::normalizedForm},
                               JsonField{"transliteration", &Lemma::transliteration},
                               JsonField{"strongNumber", &Lemma::strongNumber},
                               JsonField{"provenance", &Lemma::provenance},
                               JsonField{"sourceCode", &Lemma::sourceCode});
    }
};

} // namespace BibleKit
