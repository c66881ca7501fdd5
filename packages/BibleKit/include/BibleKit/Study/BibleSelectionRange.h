// A run of consecutive verses of one chapter, in canonical order, as a reader's selection is
// shown and studied.
#pragma once

#include "BibleKit/Domain/BibleReference.h"

#include <QList>

namespace BibleKit {

struct BibleSelectionRange {
    // Never empty when made by BibleSelectionStudy::ranges.
    QList<BibleReference> references;

    // Every reference's stable id joined with "..." ("GEN.1.1...GEN.1.2").
    QString id() const;
    // Need a range that is not empty.
    const BibleReference& first() const { return references.first(); }
    const BibleReference& last() const { return references.last(); }

    bool operator==(const BibleSelectionRange&) const = default;
};

size_t qHash(const BibleSelectionRange& range, size_t seed = 0);

} // namespace BibleKit
