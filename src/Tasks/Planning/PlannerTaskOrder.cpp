/*
 * Matches the model's answer against the candidates by ID, dropping unknown and repeated IDs. For
 * candidates A, B, C the answer C, X, C, A yields C, A with preserveOrder false, since two of
 * three were named. An empty answer is not a missing one: it leaves no tasks to plan.
 */
#include "Tasks/Planning/PlannerTaskOrder.h"

#include <QHash>
#include <QSet>

PlannerTaskOrder PlannerTaskOrder::from(const std::optional<QStringList>& answer,
                                        const QList<PlannerTask>& candidates)
{
    if (!answer)
        return {candidates, false};
    QHash<QString, const PlannerTask*> byID;
    for (const PlannerTask& candidate : candidates)
        byID.insert(candidate.id, &candidate);
    QSet<QString> taken;
    QList<PlannerTask> found;
    for (const QString& id : *answer) {
        const auto match = byID.constFind(id);
        if (match == byID.cend() || taken.contains(id))
            continue;
        taken.insert(id);
        found.append(**match);
    }
    return {found, found.size() == candidates.size()};
}
