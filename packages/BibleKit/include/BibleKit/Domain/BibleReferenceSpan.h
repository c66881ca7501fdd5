// A stretch of verses from start to end, both inclusive; a single verse ends at its start.
#pragma once

#include "BibleKit/Domain/BibleReference.h"

namespace BibleKit {

struct BibleReferenceSpan {
    BibleReference start;
    BibleReference end;

    BibleReferenceSpan() = default;
    BibleReferenceSpan(const BibleReference& start, std::optional<BibleReference> end);

    // start's stable ID, "...", end's stable ID.
    QString id() const;
    // Within one book only, by (chapter, verse); subverses play no part. A span whose ends lie
    // in different books, or whose end lies before its start, contains nothing.
    bool contains(const BibleReference& reference) const;

    bool operator==(const BibleReferenceSpan&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"start", &BibleReferenceSpan::start},
                               JsonField{"end", &BibleReferenceSpan::end});
    }
};

} // namespace BibleKit
