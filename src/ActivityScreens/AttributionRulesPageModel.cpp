/*
 * Shows a snapshot of the rules, suggestions, tasks, projects and selected rule, which only
 * `reload` replaces. The user's actions go to the writer, whose answer becomes the operation
 * message; setting that message emits `changed`, so it is also the redraw for running rules,
 * accepting a suggestion and submitting the form. Selecting or deleting a rule is passed on
 * without a redraw from here.
 */
#include "ActivityScreens/AttributionRulesPageModel.h"

#include "ActivityScreens/ActivityRecords.h"
#include "ActivityScreens/RuleReading.h"
#include "Commands/RuleSuggestions.h"
#include "Model/Rules/AttributionRule.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/CountPhrase.h"
#include "Screens/ScreenContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/WorkspaceQueries.h"

AttributionRulesPageModel::AttributionRulesPageModel(ScreenHost& host,
                                                     const ActivityRecords& records,
                                                     AttributionRuleWriter& writer, QObject* parent)
    : QObject(parent), m_host(host), m_records(records), m_writer(writer)
{
    // Fills the snapshot at once, so the page has content when first shown; nobody can be
    // connected to `changed` yet.
    reload();
}

void AttributionRulesPageModel::reload()
{
    const ScreenContext& context = m_records.context();
    // Read before the suggestions, which are worked out against these same rules.
    m_inputs.rules = m_records.rules();
    m_inputs.suggestions = IssueCommands::suggestAttributionRules(
        m_records.corrections(), m_inputs.rules, 2, 7, context.clock().now());
    m_inputs.tasks = context.queries().tasks();
    m_inputs.projects = context.queries().projects();
    const AttributionRule* selected = m_host.selectedRule();
    // The selection is kept as a stable ID rather than a pointer, so `isSelected` compares
    // identities and no selected rule simply matches none.
    m_inputs.selectedRuleID = selected ? std::optional(selected->stableID()) : std::nullopt;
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
    // A refused run answers 0 and is worded like a run that found nothing to update; the reason
    // for a refusal is shown by the window.
    const int updated = m_writer.applyAttributionRules();
    setOperationMessage(CountPhrase::of(updated, QStringLiteral("segmento atualizado."),
                                        QStringLiteral("segmentos atualizados.")));
}

void AttributionRulesPageModel::acceptSuggestion(const AttributionRuleSuggestion& suggestion)
{
    // One sentence covers each way to fail: a rule that already does the same, a suggestion that
    // makes no rule, or a refusal by the gate.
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
    // The snapshot holds pointers to the rules, so a redraw is enough to show the new switch and
    // to ask `canApplyRules` again; the lists need no new read.
    emit changed();
}

void AttributionRulesPageModel::setCreatingRule(bool creating)
{
    // Setting the same value again causes no redraw. The form is not touched here, so drafts typed
    // before the sheet was closed are still there when it reopens.
    if (m_isCreatingRule == creating)
        return;
    m_isCreatingRule = creating;
    emit changed();
}

void AttributionRulesPageModel::createRule()
{
    const bool created = m_writer.addAttributionRule(m_form.ruleName, m_form.ruleLogic,
                                                     m_form.triggerDrafts, m_form.actionDrafts);
    // Done before the message is set, because that call's `changed` is the only redraw and must
    // already find the sheet closed and the form empty. On failure the drafts stay for another
    // try.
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

#include "moc_AttributionRulesPageModel.cpp"
