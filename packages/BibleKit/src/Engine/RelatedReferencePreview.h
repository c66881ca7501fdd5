// The bounded preview of a cross reference's target: which verses' texts are fetched (at most a
// limit, from the head of a same-chapter range) and the Portuguese sentence that says how much
// of the target the preview holds.
#pragma once

#include "BibleKit/Domain/BibleCrossReference.h"

#include <QList>

namespace BibleKit {

struct RelatedReferencePreview {
    // In verse order; never empty.
    QList<BibleReference> references;
    // The verses of a whole same-chapter range, else 0.
    qint64 rangeVerseCount = 0;
    bool isSingleTarget = false;
    // The range leaves its chapter or book, or ends before it starts.
    bool crossesBoundary = false;

    static RelatedReferencePreview boundedRelatedReferences(const BibleCrossReference& reference,
                                                            qint64 limit);
    // How many of the preview's texts were found, said plainly.
    QString disclosure(qint64 recoveredCount) const;
};

} // namespace BibleKit
