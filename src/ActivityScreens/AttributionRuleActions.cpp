#include "ActivityScreens/AttributionRuleActions.h"

#include "Commands/AttributionRuleCommands.h"
#include "Commands/AttributionRuleRun.h"
#include "Commands/RuleSuggestions.h"
#include "Commands/WriteGate.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/AttributionRuleSuggestion.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleTrigger.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/WorkspaceQueries.h"

void AttributionRuleActions::selectRule(AttributionRule* rule)
{
    m_state.setSelectedRule(rule);
}

void AttributionRuleActions::deleteAttributionRule(AttributionRule* rule)
{
    if (!m_state.writeGate().permit())
        return;
    if (m_state.selectedRule() == rule)
        m_state.setSelectedRule(nullptr);
    m_state.modelContext().remove(rule);
}

void AttributionRuleActions::setRuleEnabled(AttributionRule& rule, bool enabled)
{
    m_state.writeGate().run(WriteGate::saveFailedText, [&rule, enabled](Store::ModelContext&) {
        rule.switchEnabled(enabled);
    });
}

int AttributionRuleActions::applyAttributionRules()
{
    if (!m_state.writeGate().permit())
        return 0;
    return IssueCommands::runAttributionRules(m_state.modelContext(), m_notifications,
                                              m_state.modelContext().clock().now());
}

bool AttributionRuleActions::addAttributionRule(const QString& name, RuleLogic logic,
                                                const QList<RuleTriggerDraft>& triggerDrafts,
                                                const QList<RuleActionDraft>& actionDrafts)
{
    if (!m_state.writeGate().permit())
        return false;
    const AttributionRule* made = IssueCommands::insertAttributionRule(
        name, logic, triggerDrafts, actionDrafts, rulesByName(m_state.modelContext()),
        m_state.modelContext(), m_state.modelContext().clock().now());
    if (!made)
        return false;
    m_state.writeGate().save(); // a failed save is the window's notice; the rule stays pending
    return true;
}

bool AttributionRuleActions::acceptAttributionRuleSuggestion(
    const AttributionRuleSuggestion& suggestion)
{
    if (!m_state.writeGate().permit())
        return false;
    if (IssueCommands::isSuggestionCovered(suggestion, rulesByName(m_state.modelContext())))
        return false;
    std::optional<IssueCommands::AttributionRuleRecords> made = IssueCommands::makeAttributionRule(
        suggestion.name(), suggestion.field, suggestion.matchText, 9, 18, suggestion.task,
        suggestion.project, suggestion.confidence, m_state.modelContext().clock().now());
    if (!made)
        return false;
    std::move(*made).insertInto(m_state.modelContext());
    m_state.writeGate().save();
    return true;
}

QList<AttributionRule*> AttributionRuleActions::rulesByName(Store::ModelContext& modelContext)
{
    Store::FetchDescriptor<AttributionRule> byName;
    byName.sortBy = {{QStringLiteral("name"), true}};
    return modelContext.fetch(byName);
}
