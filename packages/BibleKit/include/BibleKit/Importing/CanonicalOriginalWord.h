// One token of an original-language text with its lexical annotation. Text and annotation may
// come from different dataset versions, so the token row and its lemma, morphology and
// occurrence rows each carry their own.
#pragma once

#include "BibleKit/Domain/BibleReference.h"

#include <QString>

#include <optional>

namespace BibleKit {

struct CanonicalOriginalWord {
    QString id;
    BibleReference reference;
    QString originalVerseID;
    // 1-based place in the verse.
    qint64 position = 0;
    QString surface;
    QString normalized;
    // "grc" or "hbo".
    QString languageCode;
    // When absent the writer derives one from the surface.
    std::optional<QString> transliteration;
    std::optional<QString> lemmaID;
    std::optional<QString> lemmaForm;
    std::optional<QString> strongNumber;
    std::optional<QString> morphologyID;
    std::optional<QString> morphologySystem;
    std::optional<QString> morphologyCode;
    QString textDatasetVersionID;
    QString annotationDatasetVersionID;
    // The lemma as its source writes it, where that is a code and not the form ("b/7225").
    std::optional<QString> lemmaCode;
};

} // namespace BibleKit
