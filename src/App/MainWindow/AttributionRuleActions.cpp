#include "App/MainWindow/AttributionRuleActions.h"

#include "App/MainWindow/MainWindowState.h"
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
    if (m_state.selectedRule() == rule)
        m_state.setSelectedRule(nullptr);
    m_state.modelContext().remove(rule);
}
