#include "Assistant/Feedback/VelmoFeedbackExplicitFallback.h"

#include "NLTaskParsing/TextFolding.h"

#include <QStringList>

namespace Assistant::VelmoFeedbackExplicitFallback {

namespace {

struct Rule {
    VelmoFeedbackCategory category;
    QStringList fragments;
    QString title;
    QString suggestedImprovement;
};

const QStringList markers = {QStringLiteral("feedback"),         QStringLiteral("sugestao"),
                             QStringLiteral("voce deveria"),     QStringLiteral("o velmo deveria"),
                             QStringLiteral("precisa melhorar"), QStringLiteral("poderia melhorar"),
                             QStringLiteral("seria melhor"),     QStringLiteral("nao gostei"),
                             QStringLiteral("resposta esta"),    QStringLiteral("resposta ficou")};

// In the order they are tried; the last one has no fragments and answers when none matched.
const QList<Rule>& rules()
{
    static const QList<Rule> table = {
        {VelmoFeedbackCategory::clarity,
         {"curta", "diret", "longa", "prolix", "confus", "clareza"},
         QStringLiteral("Tornar respostas mais claras"),
         QStringLiteral("Revisar as instrucoes para priorizar respostas diretas, organizadas e faceis de revisar.")},
        {VelmoFeedbackCategory::evidence,
         {"fonte", "citacao", "citar", "evidenc", "referencia"},
         QStringLiteral("Explicar melhor as evidencias"),
         QStringLiteral("Revisar as instrucoes para distinguir fatos, inferencias e limites com fontes verificaveis.")},
        {VelmoFeedbackCategory::tone,
         {"tom", "julga", "moraliz", "duro", "acolhed", "pastoral"},
         QStringLiteral("Ajustar o tom pastoral"),
         QStringLiteral("Revisar as instrucoes para responder com humildade, cuidado e sem presumir intencoes pessoais.")},
        {VelmoFeedbackCategory::accuracy,
         {"errad", "incorret", "imprecis", "invent", "alucin"},
         QStringLiteral("Reforcar a precisao"),
         QStringLiteral("Revisar as instrucoes para confirmar evidencias e declarar incerteza antes de concluir.")},
        {VelmoFeedbackCategory::productExperience,
         {"botao", "tela", "fluxo", "interface", "experiencia", "app"},
         QStringLiteral("Revisar a experiencia do produto"),
         QStringLiteral("Avaliar o fluxo para reduzir friccao e deixar a proxima acao mais clara para a pessoa.")},
        {VelmoFeedbackCategory::other,
         {},
         QStringLiteral("Revisar feedback explicito"),
         QStringLiteral("Avaliar uma melhoria geral das respostas sem incorporar trechos ou dados da conversa de origem.")},
    };
    return table;
}

bool containsAny(const QString& text, const QStringList& fragments)
{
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
    return std::nullopt;
}

} // namespace Assistant::VelmoFeedbackExplicitFallback
