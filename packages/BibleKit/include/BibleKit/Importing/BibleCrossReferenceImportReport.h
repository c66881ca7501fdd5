// What one cross-reference import read: every relationship, those with a target range and those
// with negative votes; the pack's manifest declares the same three counts.
#pragma once

#include "BibleKit/Json/JsonFields.h"

#include <tuple>

namespace BibleKit {

struct BibleCrossReferenceImportReport {
    qint64 parsedRelationships = 0;
    qint64 rangeRelationships = 0;
    qint64 negativeVoteRelationships = 0;

    bool operator==(const BibleCrossReferenceImportReport&) const = default;

    static constexpr auto jsonFields()
    {
        using R = BibleCrossReferenceImportReport;
        return std::make_tuple(
            JsonField{"parsedRelationships", &R::parsedRelationships},
            JsonField{"rangeRelationships", &R::rangeRelationships},
            JsonField{"negativeVoteRelationships", &R::negativeVoteRelationships});
    }
};

} // namespace BibleKit
