// The day organisation's ordering skill: the on-device model proposes in which order to do the
// day's tasks (the hardest and most important in the morning), run as the skill `dayPlanning`.
// It only proposes; placing the tasks in time belongs to the day organisation.
#pragma once

#include "Assistant/PlannerItem.h"
#include "Assistant/VelmoSkillContext.h"
#include "Platform/Async/CancellationToken.h"

#include <QFuture>
#include <QList>
#include <QStringList>

#include <optional>

namespace Assistant::AIDayPlanner {

// Every item's identifier once, in the model's order; nothing when the skill did not run, the
// model gave no complete order, or the run failed, timed out or was cancelled.
QFuture<std::optional<QStringList>> order(const QList<PlannerItem>& items,
                                          VelmoSkillContext context,
                                          Platform::CancellationToken caller = {});

// The base identifiers at the preferred positions first (out-of-range and repeated positions
// skipped), then the rest in base order: every base position exactly once.
QStringList reorderedIDs(const QStringList& base, const QList<qint64>& preferred);

} // namespace Assistant::AIDayPlanner
