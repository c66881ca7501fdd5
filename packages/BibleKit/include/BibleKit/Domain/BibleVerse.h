// The text of one verse in one translation.
#pragma once

#include "BibleKit/Domain/BibleReference.h"
#include "BibleKit/Domain/SourceProvenance.h"

namespace BibleKit {

struct BibleVerse {
    // One per translation and reference.
    QString id;
    BibleReference reference;
    QString text;
    QString translationID;
    QString languageCode;
    SourceProvenance provenance;

    bool operator==(const BibleVerse&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"id", &BibleVerse::id},
                               JsonField{"reference", &BibleVerse::reference},
                               JsonField{"text", &BibleVerse::text},
                               JsonField{"translationID", &BibleVerse::translationID},
                               JsonField{"languageCode", &BibleVerse::languageCode},
                               JsonField{"provenance", &BibleVerse::provenance});
    }
};

} // namespace BibleKit
