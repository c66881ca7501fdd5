/*
 * Passes rule actions on to the window's state and store; a refused permitStoreChange ends the two
 * that alter records before anything is touched.
 */
#include "App/MainWindow/AttributionRuleActions.h"

#include "App/MainWindow/MainWindowState.h"
#include "Commands/AttributionRuleRun.h"
#include "Model/Rules/AttributionRule.h"
#include "Platform/Store/ModelContext.h"

void AttributionRuleActions::selectRule(AttributionRule* rule)
{
    m_state.setSelectedRule(rule);
}

void AttributionRuleActions::deleteAttributionRule(AttributionRule* rule)
{
    if (!m_state.permitStoreChange())
        return;
    // Deselected before the removal, so the selection is not left pointing at a removed rule.
    if (m_state.selectedRule() == rule)
        m_state.setSelectedRule(nullptr);
    m_state.modelContext().remove(rule);
}

int AttributionRuleActions::applyAttributionRules(RuleNotificationScheduler& notifications)
{
    // A refusal returns 0, the same as a run that matched nothing.
    if (!m_state.permitStoreChange())
        return 0;
    return IssueCommands::runAttributionRules(m_state.modelContext(), notifications,
                                              QDateTime::currentDateTimeUtc());
}
