// Which tasks the day organisation plans, and in whose order, once the model has answered.
#pragma once

#include "Tasks/Planning/DayPlanner.h"

#include <QStringList>
#include <optional>

struct PlannerTaskOrder {
    QList<PlannerTask> tasks;
    // True when the model's order is kept.
    bool preserveOrder = false;

    // Without an answer, every candidate in the planner's own order. With one, the candidates
    // it names in its order, each once however often it is named: the model's order when that
    // covers every candidate, else only the named ones in the planner's own order.
    static PlannerTaskOrder from(const std::optional<QStringList>& answer,
                                 const QList<PlannerTask>& candidates);
};
