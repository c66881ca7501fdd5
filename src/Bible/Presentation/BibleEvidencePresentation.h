// How an evidence card and a content-level badge read: the evidence's kind in plain
// Portuguese, its numbered header and source line, and each content level's title and the
// explanation a reader hears or sees on hover.
#pragma once

#include "Bible/Presentation/BibleAcademicPresentation.h"
#include "BibleKit/Study/BibleStudyEvidence.h"

#include <QString>

namespace BibleEvidencePresentation {

// Exact, case-sensitive; an unknown kind is "Nota ou testemunho".
QString kindLabel(const QString& kind);
// "[E12] Estrutura sintática MACULA" (the card draws it upper-cased).
QString header(int evidenceNumber, const QString& kind);
// The provenance's source id and version: "ebible.porbr2018 • 2025-01-01".
QString footer(const BibleKit::BibleStudyEvidence& evidence);

QString levelTitle(BibleStudyContentLevel level);
QString levelExplanation(BibleStudyContentLevel level);
// "Tipo de conteúdo: Análise. Gramática e dicionário. …", the title as written.
QString levelAccessibilityLabel(BibleStudyContentLevel level);

} // namespace BibleEvidencePresentation
