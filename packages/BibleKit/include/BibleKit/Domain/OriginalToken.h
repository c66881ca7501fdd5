// One Hebrew or Greek word of an original-language verse, with its lemma and morphology when
// the source gives them.
#pragma once

#include "BibleKit/Domain/BibleReference.h"
#include "BibleKit/Domain/Lemma.h"
#include "BibleKit/Domain/Morphology.h"

namespace BibleKit {

struct OriginalToken {
    QString id;
    // The source's own verse division.
    QString verseID;
    BibleReference reference;
    // 1-based, unique within one verseID.
    qint64 position = 0;
    // Hebrew surfaces keep the source's "/" between morphemes.
    QString surface;
    QString normalized;
    QString languageCode;
    std::optional<QString> transliteration;
    std::optional<Lemma> lemma;
    std::optional<Morphology> morphology;
    SourceProvenance provenance;

    bool operator==(const OriginalToken&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"id", &OriginalToken::id},
                               JsonField{"verseID", &OriginalToken::verseID},
                               JsonField{"reference", &OriginalToken::reference},
                               JsonField{"position", &OriginalToken::position},
                               JsonField{"surface", &OriginalToken::surface},
                               JsonField{"normalized", &OriginalToken::normalized},
                               JsonField{"languageCode", &OriginalToken::languageCode},
                               JsonField{"transliteration", &OriginalToken::transliteration},
                               JsonField{"lemma", &OriginalToken::lemma},
                               JsonField{"morphology", &OriginalToken::morphology},
                               JsonField{"provenance", &OriginalToken::provenance});
    }
};

} // namespace BibleKit
