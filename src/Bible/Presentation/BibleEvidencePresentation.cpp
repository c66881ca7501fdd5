/*
 * Builds the short texts of evidence cards and content-level badges. A card's header joins its
 * number to the label found for its kind, and its footer joins two provenance fields. A badge's
 * spoken label is put together from the level's title and explanation, so a change to either is
 * heard as well as seen.
 */
#include "Bible/Presentation/BibleEvidencePresentation.h"

namespace BibleEvidencePresentation {

QString kindLabel(const QString& kind)
{
    static const QList<std::pair<QString, QString>> labels = {
        {QStringLiteral("translation-verse"), QStringLiteral("Texto da tradução")},
        {QStringLiteral("original-token"), QStringLiteral("Dado do original")},
        {QStringLiteral("lexicon-entry"), QStringLiteral("Definição lexical")},
        {QStringLiteral("ubs-lexicon"), QStringLiteral("Léxico UBS")},
        {QStringLiteral("stepbible-tbesh"), QStringLiteral("Léxico hebraico STEPBible")},
        {QStringLiteral("macula-syntax"), QStringLiteral("Estrutura sintática MACULA")},
        {QStringLiteral("aquifer-study-note"), QStringLiteral("Nota de estudo Aquifer")},
        {QStringLiteral("unfoldingword-translation-note"),
         QStringLiteral("Nota de tradução unfoldingWord")},
        {QStringLiteral("cross-reference"), QStringLiteral("Relação entre passagens")},
        {QStringLiteral("cross-reference-verse"), QStringLiteral("Passagem relacionada")},
    };
    // The whole kind must match. A prefix test would give "cross-reference-verse" the label of
    // "cross-reference", which comes before it in the list.
    for (const auto& [known, label] : labels)
        if (kind == known)
            return label;
    return QStringLiteral("Nota ou testemunho");
}

QString header(int evidenceNumber, const QString& kind)
{
    // The number is printed as given, with no padding or range check; numbering the evidence is up
    // to the caller.
    return QStringLiteral("[E") + QString::number(evidenceNumber) + QStringLiteral("] ") +
           kindLabel(kind);
}

QString footer(const BibleKit::BibleStudyEvidence& evidence)
{
    // The separator is written even when the source id or the version is empty.
    return evidence.provenance.sourceID + QStringLiteral(" • ") +
           evidence.provenance.sourceVersion;
}

QString levelTitle(BibleStudyContentLevel level)
{
    // There is no default case, so a compiler can warn when a new level is added without a title.
    // A value outside the enum gets the empty string below.
    switch (level) {
    case BibleStudyContentLevel::text:
        return QStringLiteral("Texto");
    case BibleStudyContentLevel::analysis:
        return QStringLiteral("Análise");
    case BibleStudyContentLevel::interpretation:
        return QStringLiteral("Interpretação");
    }
    return {};
}

QString levelExplanation(BibleStudyContentLevel level)
{
    switch (level) {
    case BibleStudyContentLevel::text:
        return QStringLiteral("O que está escrito: o original em hebraico ou grego e as traduções. Não há opinião de ninguém aqui.");
    case BibleStudyContentLevel::analysis:
        return QStringLiteral("Gramática e dicionário. Mostram as possibilidades de cada palavra, mas não decidem o sentido do versículo.");
    case BibleStudyContentLevel::interpretation:
        return QStringLiteral("Notas em que um estudioso escolheu um sentido. Ajudam muito, mas devem ser conferidas com o texto.");
    }
    return {};
}

QString levelAccessibilityLabel(BibleStudyContentLevel level)
{
    // The titles carry no full stop, so one is added here; the explanations end with their own.
    return QStringLiteral("Tipo de conteúdo: ") + levelTitle(level) + QStringLiteral(". ") +
           levelExplanation(level);
}

} // namespace BibleEvidencePresentation
