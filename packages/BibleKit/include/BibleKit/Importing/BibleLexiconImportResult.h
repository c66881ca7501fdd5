// What one Greek lexicon import did: records handed to the writer, entries written and the
// corpus's Greek lemmas no record matched.
#pragma once

#include "BibleKit/Json/JsonFields.h"

#include <tuple>

namespace BibleKit {

struct BibleLexiconImportResult {
    qint64 parsedRecords = 0;
    qint64 insertedEntries = 0;
    qint64 unmatchedLemmas = 0;

    bool operator==(const BibleLexiconImportResult&) const = default;

    static constexpr auto jsonFields()
    {
        using R = BibleLexiconImportResult;
        return std::make_tuple(JsonField{"parsedRecords", &R::parsedRecords},
                               JsonField{"insertedEntries", &R::insertedEntries},
                               JsonField{"unmatchedLemmas", &R::unmatchedLemmas});
    }
};

} // namespace BibleKit
