/*
 * Builds a cross-reference whose end is present only when it differs from the start, and labels
 * its target accordingly: one verse, a run within a chapter, or a run across chapters.
 */
#include "BibleKit/Domain/BibleCrossReference.h"

namespace BibleKit {

// The end is compared with the member targetStart, as the parameter has been moved from by then;
// this needs targetStart declared before targetEnd.
BibleCrossReference::BibleCrossReference(QString id, BibleReference source,
                                         BibleReference targetStart,
                                         std::optional<BibleReference> targetEnd, qint64 votes,
                                         SourceProvenance provenance)
    : id(std::move(id)), source(std::move(source)), targetStart(std::move(targetStart)),
      targetEnd(targetEnd == this->targetStart ? std::nullopt : std::move(targetEnd)), votes(votes),
      provenance(std::move(provenance))
{
}

QString BibleCrossReference::targetLabel() const
{
    const QString start = targetStart.compactLabel();
    if (!targetEnd)
        return start;
    const QChar enDash(0x2013);
    // Within one chapter the end adds only its verse number; otherwise it is labelled in full.
    if (targetEnd->bookID == targetStart.bookID && targetEnd->chapter == targetStart.chapter)
        return start + enDash + QString::number(targetEnd->verse);
    return start + enDash + targetEnd->compactLabel();
}

} // namespace BibleKit
