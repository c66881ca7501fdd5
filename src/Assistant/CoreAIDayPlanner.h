// The day-ordering generation: one new session, the tasks as numbered lines, a guided answer
// of positions, accepted only when it is a complete permutation of them. Gives nothing when
// the model is unavailable or there are no tasks or more than 80, without asking the model.
#pragma once

#include "Assistant/PlannerItem.h"
#include "Assistant/VelmoSkillControl.h"

#include <QList>
#include <QStringList>

namespace Platform {
class GenerationSchema;
class LanguageModel;
} // namespace Platform

namespace Assistant::CoreAIDayPlanner {

inline constexpr qsizetype maximumItems = 80;
inline constexpr qsizetype maximumTitleCharacters = 300;

QFuture<VelmoSkillResult<QStringList>> order(Platform::LanguageModel& model,
                                             const QList<PlannerItem>& items,
                                             Platform::CancellationToken token);

QString instructions();
QString prompt(const QList<PlannerItem>& items);
// `DayOrderAI`: the positions in the ideal order, with no bound on them.
const Platform::GenerationSchema& dayOrderSchema();

} // namespace Assistant::CoreAIDayPlanner
