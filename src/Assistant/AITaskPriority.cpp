/*
 * Converts priorities to and from their raw texts and offers those texts to the model as a choice,
 * with `rawValue` as the single source of the spelling.
 */
#include "Assistant/AITaskPriority.h"

#include <QStringList>

namespace Assistant {

QString rawValue(AITaskPriority priority)
{
    switch (priority) {
    case AITaskPriority::baixa:
        return QStringLiteral("baixa");
    case AITaskPriority::media:
        return QStringLiteral("media");
    case AITaskPriority::alta:
        return QStringLiteral("alta");
    case AITaskPriority::urgente:
        return QStringLiteral("urgente");
    case AITaskPriority::naoInformada:
        return QStringLiteral("naoInformada");
    }
    // Reached only by a value without a case. A new priority needs its case above, or its empty
    // text would match empty input in the lookup.
    return {};
}

std::optional<AITaskPriority> aiTaskPriorityFromRaw(QStringView raw)
{
    // Searches the list instead of keeping a second table, so a priority left out of
    // `allAITaskPriorities` is neither offered nor recognised.
    for (const AITaskPriority priority : allAITaskPriorities) {
        if (raw == rawValue(priority))
            return priority;
    }
    return std::nullopt;
}

Platform::GenerationSchema aiTaskPrioritySchema()
{
    QStringList values;
    for (const AITaskPriority priority : allAITaskPriorities)
        values.append(rawValue(priority));
    return Platform::GenerationSchema::choice(
        QStringLiteral("Prioridade explicitamente indicada; naoInformada quando ausente"), values);
}

} // namespace Assistant
