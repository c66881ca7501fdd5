// The bounded evidence the assistant receives for one question, with what it lacks said in
// Portuguese. Made only by the context builder; the assistant numbers the pieces by position.
#pragma once

#include "BibleKit/Study/BibleStudyEvidence.h"

#include <QList>
#include <QStringList>

namespace BibleKit {

struct BibleStudyContext {
    // Without white space at either end.
    QString question;
    // In balanced order.
    QList<BibleStudyEvidence> evidence;
    // Distinct source ids of the evidence, sorted.
    QStringList sourceIDs;
    bool isSufficient = false;
    // Distinct pieces left out by the limits.
    qint64 omittedEvidenceCount = 0;
    QStringList limitations;

    bool operator==(const BibleStudyContext&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(
            JsonField{"question", &BibleStudyContext::question},
            JsonField{"evidence", &BibleStudyContext::evidence},
            JsonField{"sourceIDs", &BibleStudyContext::sourceIDs},
            JsonField{"isSufficient", &BibleStudyContext::isSufficient},
            JsonField{"omittedEvidenceCount", &BibleStudyContext::omittedEvidenceCount},
            JsonField{"limitations", &BibleStudyContext::limitations});
    }
};

} // namespace BibleKit
