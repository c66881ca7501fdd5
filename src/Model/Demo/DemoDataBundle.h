// The sample workspace as new records that belong to no context yet. The bundle owns them
// until `insertInto` hands them to a context, in the order that keeps every reference valid.
// The rules' triggers and actions are reached through their rules; the bundle holds them only
// so that they reach the context with their rule.
#pragma once

#include "Model/Activity/ActivitySegment.h"
#include "Model/Projects/Project.h"
#include "Model/Routines/WellnessCheckIn.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleTrigger.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"

#include <QList>
#include <memory>
#include <vector>

namespace Store {
class ModelContext;
class PersistentModel;
} // namespace Store

struct DemoDataBundle {
    std::vector<std::unique_ptr<Project>> projects;
    std::vector<std::unique_ptr<IssueTask>> tasks;
    std::vector<std::unique_ptr<ActivitySegment>> activitySegments;
    std::vector<std::unique_ptr<TaskChecklistItem>> checklistItems;
    std::vector<std::unique_ptr<AttributionRule>> attributionRules;
    std::vector<std::unique_ptr<AttributionCorrection>> attributionCorrections;
    std::vector<std::unique_ptr<WellnessCheckIn>> wellnessCheckIns;
    std::vector<std::unique_ptr<RuleTrigger>> ruleTriggers;
    std::vector<std::unique_ptr<RuleAction>> ruleActions;

    // The first task listed for today (by its exact stored status), else the first task;
    // none without tasks.
    IssueTask* primaryTask() const;

    // Inserts every record, without saving: projects, tasks, checklist items, rules with
    // their triggers and actions, activity segments, corrections, check-ins. Returns them in
    // that order, so a caller can take them back.
    QList<Store::PersistentModel*> insertInto(Store::ModelContext& context) &&;
};
