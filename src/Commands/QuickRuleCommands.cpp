/*
 * Builds a rule with one trigger and one action from fixed defaults and the caller's name, field
 * and text. Every refusal comes before the first insert, so null leaves the context as it was. The
 * rule goes in first because the other two are linked to the record that its insert returns.
 */
#include "Commands/QuickRuleCommands.h"

#include "Commands/NameComparison.h"
#include "Model/Activity/ActivityReviewStatus.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleTrigger.h"
#include "Platform/Store/ModelContext.h"

#include <algorithm>

namespace IssueCommands {

AttributionRule* insertQuickRule(const QString& name, AttributionRuleField field,
                                 const QString& matchText,
                                 const QList<AttributionRule*>& existingRules,
                                 Store::ModelContext& modelContext, const QDateTime& now)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || matchText.trimmed().isEmpty())
        return nullptr;
    // Stored names are trimmed here as well, so outer spaces cannot make a name look new.
    if (std::any_of(existingRules.begin(), existingRules.end(), [&](const AttributionRule* rule) {
            return sameName(rule->name().trimmed(), trimmed);
        }))
        return nullptr;
    AttributionRule::Fields ruleFields;
    ruleFields.name = trimmed;
    ruleFields.logicRawValue = rawValue(RuleLogic::all);
    ruleFields.createdAt = now;
    ruleFields.updatedAt = now;
    auto* rule = modelContext.insert(std::make_unique<AttributionRule>(ruleFields));
    RuleTrigger::Fields triggerFields;
    triggerFields.fieldRawValue = rawValue(field);
    triggerFields.operatorRawValue = rawValue(MatchOperator::contains);
    // Kept as typed: trimming serves only the emptiness test, so " fix " retains its spaces as
    // part of the text to match.
    triggerFields.value = matchText;
    triggerFields.startHour = 9;
    triggerFields.endHour = 18;
    modelContext.insert(std::make_unique<RuleTrigger>(triggerFields))->setRule(rule);
    RuleAction::Fields actionFields;
    actionFields.kindRawValue = rawValue(RuleActionKind::createTask);
    actionFields.confidence = 0.95;
    actionFields.reviewStatusRawValue = rawValue(ActivityReviewStatus::accepted);
    modelContext.insert(std::make_unique<RuleAction>(actionFields))->setRule(rule);
    return rule;
}

} // namespace IssueCommands
