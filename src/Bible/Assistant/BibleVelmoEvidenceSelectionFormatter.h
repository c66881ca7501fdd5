// How picked evidence becomes the cited answer body: each piece's excerpt (white space made
// single, square brackets made fullwidth so no excerpt can hold a citation marker, cut to its
// kind's limit), its label, and the layout that puts up to two translation verses first and
// ends each line with "[En]".
#pragma once

#include "Bible/Assistant/BibleVelmoAnalysis.h"
#include "BibleKit/Study/BibleStudyContext.h"

#include <optional>

namespace BibleVelmoEvidenceSelectionFormatter {

inline constexpr qsizetype maximumCitedEvidence = 6;

QString excerpt(const BibleKit::BibleStudyEvidence& evidence);
QString evidenceLabel(const QString& kind);
// Nothing when no picked piece gives a line.
std::optional<BibleVelmoEvidenceSelection> render(const QList<int>& selectedNumbers,
                                                  const BibleKit::BibleStudyContext& context);

} // namespace BibleVelmoEvidenceSelectionFormatter
