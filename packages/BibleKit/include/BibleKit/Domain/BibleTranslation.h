// One translation of the corpus, built in or from an installed optional pack.
#pragma once

#include "BibleKit/Domain/SourceProvenance.h"

namespace BibleKit {

struct BibleTranslation {
    // A short lower-case code such as "porbr2018" or "engwebp".
    QString id;
    QString name;
    QString abbreviation;
    // With its region, such as "pt-BR" or "en-US".
    QString languageCode;
    SourceProvenance provenance;

    bool operator==(const BibleTranslation&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"id", &BibleTranslation::id},
                               JsonField{"name", &BibleTranslation::name},
                               JsonField{"abbreviation", &BibleTranslation::abbreviation},
                               JsonField{"languageCode", &BibleTranslation::languageCode},
                               JsonField{"provenance", &BibleTranslation::provenance});
    }
};

} // namespace BibleKit
