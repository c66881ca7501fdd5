/*
 * Turns a message with explicit feedback into a fixed draft by two substring passes over its
 * folded text. The first pass looks for a marker and ends the search if there is none; the second
 * walks the rule table and takes the first hit. The message serves to choose a rule, and the
 * draft's wording comes from the table.
 */
#include "Assistant/Feedback/VelmoFeedbackExplicitFallback.h"

#include "NLTaskParsing/TextFolding.h"

#include <QStringList>

namespace Assistant::VelmoFeedbackExplicitFallback {

namespace {

// One row of the table: the fragments that select it and the category and wording of the draft it
// yields.
struct Rule {
    VelmoFeedbackCategory category;
    // Stems as well as whole words, so "diret" covers both "direto" and "direta". An empty list
    // matches without a test.
    QStringList fragments;
    QString title;
    QString suggestedImprovement;
};

// Compared with folded text, so entries must be lower case and without accents: "Sugestão" in a
// message is found as "sugestao", while an accented entry here would not match.
const QStringList markers = {QStringLiteral("feedback"),         QStringLiteral("sugestao"),
                             QStringLiteral("voce deveria"),     QStringLiteral("o velmo deveria"),
                             QStringLiteral("precisa melhorar"), QStringLiteral("poderia melhorar"),
                             QStringLiteral("seria melhor"),     QStringLiteral("nao gostei"),
                             QStringLiteral("resposta esta"),    QStringLiteral("resposta ficou")};

// In the order they are tried; the last one has no fragments and answers when none matched.
const QList<Rule>& rules()
{
    // Order decides between categories. "A resposta ficou longa e sem fonte" passes the marker
    // "resposta ficou", then stops at clarity because of "longa"; the evidence row with "fonte" is
    // not reached. The row without fragments must stay last, or it would hide the rows after it.
    static const QList<Rule> table = {
        {VelmoFeedbackCategory::clarity,
         {"curta", "diret", "longa", "prolix", "confus", "clareza"},
         QStringLiteral("Tornar respostas mais claras"),
         QStringLiteral(
             "Revisar as instruções para priorizar respostas diretas, organizadas e fáceis de revisar.")},
        {VelmoFeedbackCategory::evidence,
         {"fonte", "citacao", "citar", "evidenc", "referencia"},
         QStringLiteral("Explicar melhor as evidências"),
         QStringLiteral(
             "Revisar as instruções para distinguir fatos, inferências e limites com fontes verificáveis.")},
        {VelmoFeedbackCategory::tone,
         {"tom", "julga", "moraliz", "duro", "acolhed", "pastoral"},
         QStringLiteral("Ajustar o tom pastoral"),
         QStringLiteral(
             "Revisar as instruções para responder com humildade, cuidado e sem presumir intenções pessoais.")},
        {VelmoFeedbackCategory::accuracy,
         {"errad", "incorret", "imprecis", "invent", "alucin"},
         QStringLiteral("Reforçar a precisão"),
         QStringLiteral(
             "Revisar as instruções para confirmar evidências e declarar incerteza antes de concluir.")},
        {VelmoFeedbackCategory::productExperience,
         {"botao", "tela", "fluxo", "interface", "experiencia", "app"},
         QStringLiteral("Revisar a experiência do produto"),
         QStringLiteral(
             "Avaliar o fluxo para reduzir fricção e deixar a próxima ação mais clara para a pessoa.")},
        {VelmoFeedbackCategory::other,
         {},
         QStringLiteral("Revisar feedback explícito"),
         QStringLiteral(
             "Avaliar uma melhoria geral das respostas sem incorporar trechos ou dados da conversa de origem.")},
    };
    return table;
}

bool containsAny(const QString& text, const QStringList& fragments)
{
    // Matches anywhere in the text, inside words too: "tom" is also found in "automatico". Short
    // fragments therefore reach further than they seem to.
    for (const QString& fragment : fragments)
        if (text.contains(fragment))
            return true;
    return false;
}

} // namespace

std::optional<VelmoFeedbackDraft> draft(const QString& userMessage)
{
    const QString folded = NLTaskParsing::foldCaseAndDiacritics(userMessage);
    if (!containsAny(folded, markers))
        return std::nullopt;
    for (const Rule& rule : rules())
        if (rule.fragments.isEmpty() || containsAny(folded, rule.fragments))
            return VelmoFeedbackDraft{rule.title, rule.suggestedImprovement, rule.category,
                                      VelmoFeedbackDetectionMethod::explicitFeedbackFallback};
    // Not reached while the table ends with a row without fragments.
    return std::nullopt;
}

} // namespace Assistant::VelmoFeedbackExplicitFallback
