// Turns the engine's raw evidence into the assistant's bounded context: duplicates dropped, a
// balanced order that gives each selected passage its verse texts first, then a little of each
// other kind, then the original words beside their lexicon articles, and as much of that as fits
// the piece count and the character budget. Pure; never fails.
#pragma once

#include "BibleKit/Study/BibleStudyContext.h"

namespace BibleKit {

class BibleStudyContextBuilder {
public:
    // At least 1 piece and 256 characters.
    BibleStudyContextBuilder(qint64 maximumEvidenceCount, qint64 maximumCharacterCount);

    qint64 maximumEvidenceCount() const { return m_maximumEvidenceCount; }
    qint64 maximumCharacterCount() const { return m_maximumCharacterCount; }

    BibleStudyContext build(const QString& question,
                            const QList<BibleStudyEvidence>& evidence) const;

    bool operator==(const BibleStudyContextBuilder&) const = default;

private:
    qint64 m_maximumEvidenceCount;
    qint64 m_maximumCharacterCount;
};

} // namespace BibleKit
