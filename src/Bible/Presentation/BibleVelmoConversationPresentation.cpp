/*
 * Builds the Portuguese texts shown around a conversation from values passed in, keeping no state
 * between calls. Verse and evidence labels come from the neighbouring presentation namespaces, so
 * a passage or a kind of evidence reads the same here as there. An empty optional from
 * askDisabledReason is the go-ahead to send; any text in it is the reason to show.
 */
#include "Bible/Presentation/BibleVelmoConversationPresentation.h"

#include "Bible/Presentation/BibleEvidencePresentation.h"
#include "Bible/Presentation/BibleStudySidebarPresentation.h"
#include "Bible/Presentation/BibleTranslationComparisonPresentation.h"

namespace BibleVelmoConversationPresentation {

QString selectionCountLabel(const QList<BibleKit::BibleBook>& books,
                            const QHash<Reference, QList<BibleKit::OriginalToken>>& chapterTokens,
                            const QList<Reference>& ticked)
{
    if (ticked.isEmpty())
        return QStringLiteral("Nenhum versículo marcado");
    qsizetype words = 0;
    // A reference missing from chapterTokens yields an empty list, so it still counts as a verse
    // but adds no words.
    for (const Reference& reference : ticked)
        words += chapterTokens.value(reference).size();
    return BibleTranslationComparisonPresentation::passageLabel(books, ticked) +
           QStringLiteral(" · ") +
           BibleStudySidebarPresentation::selectionCountLabel(ticked.size(), words);
}

std::optional<QString> askDisabledReason(const QString& question, qsizetype tickedVerses,
                                         bool isAsking)
{
    if (isAsking)
        return QStringLiteral("O Velmo já está preparando uma resposta");
    // Tested before the text, so an empty question with nothing ticked asks for a verse first.
    if (tickedVerses == 0)
        return QStringLiteral("Marque ao menos um versículo na lista ao lado");
    // A question made only of spaces or line breaks counts as unwritten.
    if (question.trimmed().isEmpty())
        return QStringLiteral("Escreva uma pergunta");
    return std::nullopt;
}

const QStringList& promptSuggestions()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold it.
    static const QStringList suggestions{
        QStringLiteral("Qual é o sentido principal deste trecho?"),
        QStringLiteral("O original muda alguma possibilidade de leitura?"),
        QStringLiteral("Como estes versículos se ligam entre si?"),
    };
    return suggestions;
}

QString citationTitle(const BibleVelmoCitation& citation)
{
    // The reference is optional and is read only after the test; without one, number 2 gives "[E2]
    // " followed by the kind's label.
    return QStringLiteral("[E") + QString::number(citation.number) + QStringLiteral("] ") +
           (citation.reference ? citation.reference->compactLabel()
                               : BibleEvidencePresentation::kindLabel(citation.kind));
}

QString citationTooltip(const BibleVelmoCitation& citation)
{
    // The kind is repeated here because a title with a verse does not show it.
    return BibleEvidencePresentation::kindLabel(citation.kind) + QStringLiteral(" · ") +
           citation.sourceID;
}

QString consultedSourcesTitle(qsizetype evidence)
{
    return QStringLiteral("Ver as fontes consultadas (") + QString::number(evidence) + u')';
}

QString availabilityText(bool isModelAvailable)
{
    return isModelAvailable ? QStringLiteral("Modelo local neste computador")
                            : QStringLiteral("Sem IA: resposta montada só com as fontes");
}

// Depends on how this answer was made, not on whether a model is available, so it can differ from
// availabilityText.
QString provenanceText(bool generatedOnDevice)
{
    return generatedOnDevice
               ? QStringLiteral(
                     "Resposta escrita neste computador pelo modelo local do sistema a partir das fontes")
               : QStringLiteral("Resposta montada só com as fontes, sem IA");
}

} // namespace BibleVelmoConversationPresentation
