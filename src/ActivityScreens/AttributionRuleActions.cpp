/*
 * Hands each change of a rule to the window's write gate as a closure, which works on the model
 * context the gate passes in. Results leave the closure through captured locals that start as
 * "nothing done", so a change the gate refuses answers 0 or false. New rules, from the form or
 * from a suggestion, are first compared with the stored ones, fetched inside the same closure.
 * Selecting a rule does not go through the gate, as it only sets the window's selection.
 */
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
    m_state.writeGate().run(WriteGate::saveFailedText, [&](Store::ModelContext& store) {
        // The selection is dropped before the removal, so the detail column is not left pointing
        // at a removed rule. Another selected rule stays selected.
        if (m_state.selectedRule() == rule)
            m_state.setSelectedRule(nullptr);
        store.remove(rule);
    });
}

void AttributionRuleActions::setRuleEnabled(AttributionRule& rule, bool enabled)
{
    m_state.writeGate().run(WriteGate::saveFailedText, [&rule, enabled](Store::ModelContext&) {
        rule.switchEnabled(enabled);
    });
}

int AttributionRuleActions::applyAttributionRules()
{
    // Stays 0 when the gate does not run the closure, which callers read as no segment updated.
    int applied = 0;
    m_state.writeGate().run(WriteGate::saveFailedText, [&](Store::ModelContext& store) {
        applied = IssueCommands::runAttributionRules(store, m_notifications, store.clock().now());
    });
    return applied;
}

bool AttributionRuleActions::addAttributionRule(const QString& name, RuleLogic logic,
                                                const QList<RuleTriggerDraft>& triggerDrafts,
                                                const QList<RuleActionDraft>& actionDrafts)
{
    bool made = false;
    // A failed save is the window's notice; the rule stays pending.
    m_state.writeGate().run(WriteGate::saveFailedText, [&](Store::ModelContext& store) {
        // A null result means the drafts made no rule. The answer is taken here, inside the
        // closure, and so tells whether a rule was inserted, not whether the save succeeded.
        made = IssueCommands::insertAttributionRule(name, logic, triggerDrafts, actionDrafts,
                                                    rulesByName(store), store,
                                                    store.clock().now()) != nullptr;
    });
    return made;
}

bool AttributionRuleActions::acceptAttributionRuleSuggestion(
    const AttributionRuleSuggestion& suggestion)
{
    bool made = false;
    m_state.writeGate().run(WriteGate::saveFailedText, [&](Store::ModelContext& store) {
        // An existing rule that already does the same ends the closure early; `made` stays false
        // and nothing is inserted.
        if (IssueCommands::isSuggestionCovered(suggestion, rulesByName(store)))
            return;
        std::optional<IssueCommands::AttributionRuleRecords> records =
            IssueCommands::makeAttributionRule(
                suggestion.name(), suggestion.field, suggestion.matchText, 9, 18, suggestion.task,
                suggestion.project, suggestion.confidence, store.clock().now());
        // The suggestion could not be turned into a rule, so the store is left untouched.
        if (!records)
            return;
        // The records are moved into the store and must not be used after this line.
        std::move(*records).insertInto(store);
        made = true;
    });
    return made;
}

QList<AttributionRule*> AttributionRuleActions::rulesByName(Store::ModelContext& modelContext)
{
    Store::FetchDescriptor<AttributionRule> byName;
    byName.sortBy = {{QStringLiteral("name"), true}};
    return modelContext.fetch(byName);
}
