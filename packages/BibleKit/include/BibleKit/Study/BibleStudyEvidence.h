// One piece of evidence the assistant may cite: what it is, its text, the verse it speaks of, the
// selected verse it is grouped under, and the record's provenance. The id is the de-duplication
// key of the context builder.
#pragma once

#include "BibleKit/Domain/BibleReference.h"
#include "BibleKit/Domain/SourceProvenance.h"

namespace BibleKit {

struct BibleStudyEvidence {
    QString evidenceID;
    // "translation-verse", "original-token", "lexicon-entry", "cross-reference",
    // "cross-reference-verse", or another kind such as an academic entry's.
    QString kind;
    // Its length in user-perceived characters is what the context budget counts.
    QString content;
    std::optional<BibleReference> reference;
    std::optional<BibleReference> anchorReference;
    SourceProvenance provenance;

    BibleStudyEvidence() = default;
    // Without an anchor the piece is anchored to its own reference.
    BibleStudyEvidence(QString evidenceID, QString kind, QString content,
                       std::optional<BibleReference> reference,
                       std::optional<BibleReference> anchorReference, SourceProvenance provenance);

    const QString& id() const { return evidenceID; }

    bool operator==(const BibleStudyEvidence&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"evidenceID", &BibleStudyEvidence::evidenceID},
                               JsonField{"kind", &BibleStudyEvidence::kind},
                               JsonField{"content", &BibleStudyEvidence::content},
                               JsonField{"reference", &BibleStudyEvidence::reference},
                               JsonField{"anchorReference", &BibleStudyEvidence::anchorReference},
                               JsonField{"provenance", &BibleStudyEvidence::provenance});
    }
};

} // namespace BibleKit
