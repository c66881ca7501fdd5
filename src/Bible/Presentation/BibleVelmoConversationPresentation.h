// What the assistant conversation says around its turns: the ticked verses' summary, why the
// question cannot be sent yet, the suggestions, a citation's chip and tooltip, the consulted
// sources' heading and where the answer came from. Plain functions; no widgets.
#pragma once

#include "Bible/Assistant/BibleVelmoAnalysis.h"
#include "BibleKit/Domain/BibleBook.h"
#include "BibleKit/Domain/OriginalToken.h"

#include <QHash>
#include <optional>

namespace BibleVelmoConversationPresentation {

using Reference = BibleKit::BibleReference;

inline const QString citationWithoutVerseReason =
    QStringLiteral("Esta fonte não aponta para um versículo");

// "Nenhum versículo marcado", or "Jo 3:16 · 1 versículo · 12 palavras originais".
QString selectionCountLabel(const QList<BibleKit::BibleBook>& books,
                            const QHash<Reference, QList<BibleKit::OriginalToken>>& chapterTokens,
                            const QList<Reference>& ticked);
// None when the button may send; else the first reason that holds: asking, no verse, no text.
std::optional<QString> askDisabledReason(const QString& question, qsizetype tickedVerses,
                                         bool isAsking);
const QStringList& promptSuggestions();
// "[E2] JHN 3:16", or the evidence's kind when it points to no verse.
QString citationTitle(const BibleVelmoCitation& citation);
QString citationTooltip(const BibleVelmoCitation& citation);
QString consultedSourcesTitle(qsizetype evidence);
QString availabilityText(bool isModelAvailable);
QString provenanceText(bool generatedOnDevice);

} // namespace BibleVelmoConversationPresentation
