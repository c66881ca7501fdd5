/*
 * Builds one piece of evidence from its parts, anchoring it to its own reference when no separate
 * anchor is given.
 */
#include "BibleKit/Study/BibleStudyEvidence.h"

namespace BibleKit {

BibleStudyEvidence::BibleStudyEvidence(QString evidenceID, QString kind, QString content,
                                       std::optional<BibleReference> reference,
                                       std::optional<BibleReference> anchorReference,
                                       SourceProvenance provenance)
    : evidenceID(std::move(evidenceID)), kind(std::move(kind)), content(std::move(content)),
      reference(std::move(reference)),
      anchorReference(anchorReference ? std::move(anchorReference) : this->reference),
      provenance(std::move(provenance))
{
}

} // namespace BibleKit
