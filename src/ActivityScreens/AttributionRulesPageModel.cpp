#include "ActivityScreens/AttributionRulesPageModel.h"

#include "ActivityScreens/RuleReading.h"
#include "Model/Rules/AttributionRule.h"

AttributionRulesPageModel::AttributionRulesPageModel(AttributionRuleWriter& writer, QObject* parent)
    : QObject(parent), m_writer(writer)
{
}

void AttributionRulesPageModel::setInputs(Inputs inputs)
{
    m_inputs = std::move(inputs);
    emit changed();
}

bool AttributionRulesPageModel::isSelected(const AttributionRule& rule) const
{
    return m_inputs.selectedRuleID && *m_inputs.selectedRuleID == rule.stableID();
}

QString AttributionRulesPageModel::metricsSummary() const
{
    return RuleReading::metricsSummary(m_inputs.rules);
}

bool AttributionRulesPageModel::canApplyRules() const
{
    return RuleReading::hasEnabledRule(m_inputs.rules);
}

void AttributionRulesPageModel::applyRules()
{
    const int updated = m_writer.applyAttributionRules();
    setOperationMessage(updated == 1 ? QStringLiteral("1 segmento atualizado.")
                                     : QStringLiteral("%1 segmentos atualizados.").arg(updated));
}

void AttributionRulesPageModel::acceptSuggestion(const AttributionRuleSuggestion& suggestion)
{
    setOperationMessage(m_writer.acceptAttributionRuleSuggestion(suggestion)
                            ? QStringLiteral("Regra sugerida criada.")
                            : QStringLiteral("Não foi possível criar a sugestão."));
}

void AttributionRulesPageModel::selectRule(AttributionRule* rule)
{
    m_writer.selectRule(rule);
}

void AttributionRulesPageModel::deleteRule(AttributionRule* rule)
{
    m_writer.deleteAttributionRule(rule);
}

void AttributionRulesPageModel::setRuleEnabled(AttributionRule& rule, bool enabled)
{
    m_writer.setRuleEnabled(rule, enabled);
    emit changed();
}

void AttributionRulesPageModel::setCreatingRule(bool creating)
{
    if (m_isCreatingRule == creating)
        return;
    m_isCreatingRule = creating;
    emit changed();
}

void AttributionRulesPageModel::createRule()
{
    const bool created = m_writer.addAttributionRule(m_form.ruleName, m_form.ruleLogic,
                                                     m_form.triggerDrafts, m_form.actionDrafts);
    if (created) {
        m_isCreatingRule = false;
        m_form.reset();
    }
    setOperationMessage(created ? QStringLiteral("Regra criada.")
                                : QStringLiteral("Não foi possível criar a regra."));
}

void AttributionRulesPageModel::setOperationMessage(const std::optional<QString>& message)
{
    m_operationMessage = message;
    emit changed();
}
