/*
 * Asks the model for an order of the day's items, and separately applies an order given as
 * positions to a list of identifiers.
 */
#include "Assistant/AIDayPlanner.h"

#include "Assistant/CoreAIDayPlanner.h"
#include "Platform/Core/Result.h"

#include <vector>

namespace Assistant::AIDayPlanner {

QFuture<std::optional<QStringList>> order(const QList<PlannerItem>& items,
                                          VelmoSkillContext context,
                                          Platform::CancellationToken caller)
{
    // The items are copied into the closure, so the caller's list may go; the model is held by
    // reference and must outlive the run.
    VelmoSkillOperation<QStringList> operation = [&model = context.model,
                                                  items](Platform::CancellationToken token) {
        return CoreAIDayPlanner::order(model, items, std::move(token));
    };
    return context.control.run<QStringList>(VelmoSkill::dayPlanning, std::nullopt,
                                            context.timeLimit, std::move(operation),
                                            std::move(caller));
}

QStringList reorderedIDs(const QStringList& base, const QList<qint64>& preferred)
{
    // Marked by position, so equal identifiers in base are each kept. With base A, B, C and
    // preferred 2, 5, 2, 0: 2 gives C, 5 is out of range, the second 2 is taken, 0 gives A, and
    // the last loop adds B, for C, A, B.
    std::vector<bool> taken(size_t(base.size()), false);
    QStringList ordered;
    ordered.reserve(base.size());
    for (const qint64 position : preferred) {
        if (position < 0 || position >= base.size() || taken[size_t(position)])
            continue;
        taken[size_t(position)] = true;
        ordered.append(base.at(position));
    }
    for (qsizetype position = 0; position < base.size(); ++position) {
        if (!taken[size_t(position)])
            ordered.append(base.at(position));
    }
    return ordered;
}

} // namespace Assistant::AIDayPlanner
