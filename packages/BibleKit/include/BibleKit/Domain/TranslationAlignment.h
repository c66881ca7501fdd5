// A link from an original-language token to a span of a translation verse's text. The schema
// has room for alignments, but nothing writes or reads any yet; the span counts UTF-16 code
// units of the verse's text from 0.
#pragma once

#include "BibleKit/Domain/SourceProvenance.h"

namespace BibleKit {

struct TranslationAlignment {
    QString id;
    QString sourceTokenID;
    QString translationVerseID;
    qint64 spanStart = 0;
    qint64 spanLength = 0;
    std::optional<double> confidence;
    SourceProvenance provenance;

    bool operator==(const TranslationAlignment&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(
            JsonField{"id", &TranslationAlignment::id},
            JsonField{"sourceTokenID", &TranslationAlignment::sourceTokenID},
            JsonField{"translationVerseID", &TranslationAlignment::translationVerseID},
            JsonField{"spanStart", &TranslationAlignment::spanStart},
            JsonField{"spanLength", &TranslationAlignment::spanLength},
            JsonField{"confidence", &TranslationAlignment::confidence},
            JsonField{"provenance", &TranslationAlignment::provenance});
    }
};

} // namespace BibleKit
