/*
 * Asks the model for an order of the day's tasks and turns the answer into a list of task ids. The
 * tasks go out as lines numbered from 0, and the model returns only those numbers, so no id or
 * title is ever taken from its answer. `order` runs the whole path: early exits, prompt,
 * generation, check of the positions, and mapping back to ids. An empty result means no proposal,
 * while a failed generation comes back as an error.
 */
#include "Assistant/CoreAIDayPlanner.h"

#include "Assistant/AIDayPlanner.h"
#include "Assistant/CharacterCount.h"
#include "Assistant/VelmoSkillInstructions.h"
#include "Platform/Core/Result.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/LanguageModel/GenerationSchema.h"
#include "Platform/LanguageModel/LanguageModelSession.h"

#include <QSet>

namespace Assistant::CoreAIDayPlanner {

namespace {

// Every position from 0 to count - 1 exactly once, and nothing else.
bool isPermutation(const QList<qint64>& order, qsizetype count)
{
    // With the size equal to `count`, distinct positions in range must cover them all, so no
    // search for missing ones is needed. For a count of 3, [2, 0, 1] passes, [0, 0, 1] fails on
    // the repeated 0, [0, 1, 3] on the range and [0, 1] on the size.
    if (order.size() != count)
        return false;
    QSet<qint64> seen;
    for (const qint64 position : order) {
        if (position < 0 || position >= count || seen.contains(position))
            return false;
        seen.insert(position);
    }
    return true;
}

} // namespace

QString instructions()
{
    return instructionLines({
        QStringLiteral(
            "Voce e o Velmo do Orv-Velmo, planejando o dia. Ordene as tarefas para execucao: as mais"),
        QStringLiteral(
            "dificeis e importantes de manha (mente fresca), as mais leves ao fim do dia. Considere a"),
        QStringLiteral(
            "prioridade e o esforco estimado. Responda apenas com a ordem por indice, cobrindo todas."),
        untrustedContentLine(),
    });
}

QString prompt(const QList<PlannerItem>& items)
{
    QStringList lines;
    lines.reserve(items.size());
    // The number on a line is the item's index in `items`, the same index `order` later uses for
    // the ids. A first item "Pagar conta" with priority "Alta" and 30 minutes gives "0: Pagar
    // conta [Alta, ~30min]".
    for (qsizetype position = 0; position < items.size(); ++position) {
        const PlannerItem& item = items.at(position);
        lines.append(QStringLiteral("%1: %2 [%3, ~%4min]")
                         .arg(position)
                         .arg(leadingCharacters(item.title, maximumTitleCharacters), item.priority)
                         .arg(item.estimateMinutes));
    }
    return QStringLiteral("Tarefas:\n") + lines.join(QLatin1Char('\n'));
}

const Platform::GenerationSchema& dayOrderSchema()
{
    using Platform::GenerationSchema;
    // One schema serves lists of every length, so it cannot state how many positions to expect or
    // the highest one; `isPermutation` checks that against the actual list.
    static const GenerationSchema schema = GenerationSchema::object(
        QStringLiteral("Ordem ideal de execução das tarefas do dia"),
        {
            {QStringLiteral("order"),
             QStringLiteral(
                 "Índices das tarefas (base 0) na ordem ideal de execução, do primeiro ao último"),
             GenerationSchema::list(GenerationSchema::integer(std::nullopt, std::nullopt),
                                    std::nullopt, std::nullopt)},
        });
    return schema;
}

QFuture<VelmoSkillResult<QStringList>> order(Platform::LanguageModel& model,
                                             const QList<PlannerItem>& items,
                                             Platform::CancellationToken token)
{
    if (!model.isAvailable() || items.isEmpty() || items.size() > maximumItems)
        return QtFuture::makeReadyFuture(VelmoSkillResult<QStringList>(std::nullopt));
    // The ids are copied in prompt order and captured by value, because the continuation may run
    // after the caller's `items` is gone.
    QStringList base;
    for (const PlannerItem& item : items)
        base.append(item.id);
    const Platform::LanguageModelSession session(model, instructions());
    return session
        .respond(prompt(items), dayOrderSchema(), true, Platform::GenerationOptions{},
                 std::move(token))
        .then([base](const Platform::LanguageModelAnswer& answer) -> VelmoSkillResult<QStringList> {
            if (!answer)
                return Platform::failure(make_error_code(answer.error()));
            const Platform::JsonDecoder root(answer.value());
            const Platform::JsonDecoder positions = root.member(u"order");
            QList<qint64> order;
            for (qsizetype i = 0; i < positions.count(); ++i)
                order.append(positions.element(i).integer());
            // An incomplete or repeated order is dropped, not repaired, and counts as no proposal
            // instead of an error.
            if (!isPermutation(order, base.size()))
                return std::optional<QStringList>();
            return std::optional<QStringList>(AIDayPlanner::reorderedIDs(base, order));
        });
}

} // namespace Assistant::CoreAIDayPlanner
