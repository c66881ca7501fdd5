// How a rule reads on the automation page: its triggers and actions in position order, the
// one-line wording of its triggers and of its first action, its counters, and the figures of
// a learned suggestion. Everything is worked out from the records on every call.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class AttributionRule;
class RuleAction;
class RuleTrigger;
struct AttributionRuleSuggestion;

namespace RuleReading {

// By ascending position, the store's order kept among equal positions.
QList<RuleTrigger*> sortedTriggers(const AttributionRule& rule);
QList<RuleAction*> sortedActions(const AttributionRule& rule);

// "Sem gatilho", or each trigger's text joined by " E " (all) or " OU " (any).
QString ruleDescription(const AttributionRule& rule);
QString triggerText(const RuleTrigger& trigger);
// The action at the lowest position, or null.
RuleAction* primaryAction(const AttributionRule& rule);
QString primaryActionSummary(const AttributionRule& rule);
// "conf. " and the first action's confidence with two decimals; empty without actions.
QString confidenceText(const AttributionRule& rule);
// "Aplicada 3x", then "última: ..." once applied, then "2 falhas" once corrected.
QStringList counterTexts(const AttributionRule& rule);
// "2 regras · 10 disparos · 1 falhas" over every rule, enabled or not.
QString metricsSummary(const QList<AttributionRule*>& rules);
bool hasEnabledRule(const QList<AttributionRule*>& rules);

// The field's title, " contem " and the quoted text.
QString suggestionMatchText(const AttributionRuleSuggestion& suggestion);
// The four chips under a suggestion: priority, confidence, corrections and the last one.
QList<QPair<QString, QString>> suggestionChips(const AttributionRuleSuggestion& suggestion);

} // namespace RuleReading
