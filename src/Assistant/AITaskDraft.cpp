/*
 * Describes to the model the structure of a drafted task and reads a generated structure back into
 * an `AITaskDraft`. Both directions rest on the same schema: it guides the generation, then
 * decides whether the content is read at all. The member names are written once in the schema and
 * once in the reader, and the two have to stay equal.
 */
#include "Assistant/AITaskDraft.h"

#include "Platform/Json/JsonDecoder.h"

namespace Assistant {

using Platform::GenerationSchema;

// Built on the first call and shared afterwards. Wishes such as lowercase tags or a title without
// '#' stand only in the descriptions; the types do not express them, so a draft can still break
// them.
const GenerationSchema& AITaskDraft::generationSchema()
{
    static const GenerationSchema schema = GenerationSchema::object(
        QStringLiteral("Uma tarefa extraida de uma frase curta em portugues do Brasil"),
        {
            {QStringLiteral("title"),
             QStringLiteral("Título curto e acionável no imperativo, sem '#' nem '@'"),
             GenerationSchema::text()},
            {QStringLiteral("detail"),
             QStringLiteral("Contexto ou detalhes adicionais citados na frase, ou string vazia"),
             GenerationSchema::text()},
            {QStringLiteral("priority"),
             QStringLiteral(
                 "Prioridade pedida pelo usuario, nunca deduzida da importancia que voce atribui a tarefa"),
             aiTaskPrioritySchema()},
            {QStringLiteral("estimateMinutes"),
             QStringLiteral("Estimativa de esforço em minutos; 0 quando a frase não indicar"),
             GenerationSchema::integer(0, 1440)},
            {QStringLiteral("tags"),
             QStringLiteral(
                 "Até 4 etiquetas de uma palavra, minúsculas, sem '#'; lista vazia quando ausentes"),
             GenerationSchema::list(GenerationSchema::text(), 0, 4)},
            {QStringLiteral("projectName"),
             QStringLiteral(
                 "Nome do projeto se citado (após '@' ou explícito), senão string vazia"),
             GenerationSchema::text()},
        });
    return schema;
}

std::optional<AITaskDraft> AITaskDraft::fromGenerated(const Platform::JsonValue& content)
{
    // This check has to come before the reads below, which take each member without testing for
    // it. A draft is accepted whole or not at all.
    if (!generationSchema().accepts(content))
        return std::nullopt;
    const Platform::JsonDecoder root(content);
    AITaskDraft draft;
    draft.title = root.member(u"title").string();
    draft.detail = root.member(u"detail").string();
    // The dereference relies on the schema check: the choice offered there and this lookup both
    // come from `allAITaskPriorities`, so an accepted text names a priority.
    draft.priority = *aiTaskPriorityFromRaw(root.member(u"priority").string());
    draft.estimateMinutes = root.member(u"estimateMinutes").integer();
    draft.tags = root.member(u"tags").strings();
    draft.projectName = root.member(u"projectName").string();
    return draft;
}

} // namespace Assistant
