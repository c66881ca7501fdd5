// A run of adjacent original-language words in one language, as the originals sidebar shows
// them (Hebrew and Aramaic apart from Greek).
#pragma once

#include "BibleKit/Domain/OriginalToken.h"

#include <QList>

namespace BibleKit {

struct BibleOriginalLanguageGroup {
    // As stored on the words ("hbo", "grc").
    QString languageCode;
    QList<OriginalToken> tokens;

    // The language code, ":" and the first word's id, or "empty" for no word.
    QString id() const;

    bool operator==(const BibleOriginalLanguageGroup&) const = default;
};

size_t qHash(const BibleOriginalLanguageGroup& group, size_t seed = 0);

} // namespace BibleKit
