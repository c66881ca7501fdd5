// One data row of the Greek lexicon dataset, matched by the corpus writer against the Greek
// lemmas already stored.
#pragma once

#include "BibleKit/Json/JsonFields.h"

#include <QString>

#include <tuple>

namespace BibleKit {

struct CanonicalGreekLexiconRecord {
    // "stepbible.tbesg." and the stable component of the whole tab-joined source row.
    QString sourceRecordID;
    QString extendedStrongNumber;
    QString disambiguatedStrong;
    QString unifiedStrong;
    QString headword;
    QString transliteration;
    QString morphology;
    QString gloss;
    // Plain text.
    QString definition;
    QString datasetVersionID;

    bool operator==(const CanonicalGreekLexiconRecord&) const = default;

    static constexpr auto jsonFields()
    {
        using R = CanonicalGreekLexiconRecord;
        return std::make_tuple(
            JsonField{"sourceRecordID", &R::sourceRecordID},
            JsonField{"extendedStrongNumber", &R::extendedStrongNumber},
            JsonField{"disambiguatedStrong", &R::disambiguatedStrong},
            JsonField{"unifiedStrong", &R::unifiedStrong}, JsonField{"headword", &R::headword},
            JsonField{"transliteration", &R::transliteration},
            JsonField{"morphology", &R::morphology}, JsonField{"gloss", &R::gloss},
            JsonField{"definition", &R::definition},
            JsonField{"datasetVersionID", &R::datasetVersionID});
    }
};

} // namespace BibleKit
