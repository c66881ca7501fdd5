#include "Commands/AttributionRuleCommands.h"

#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleTrigger.h"

namespace IssueCommands {

std::optional<QString> localizedLegacyLearnedRuleName(const AttributionRule& rule)
{
    static const QString legacyPrefix = QStringLiteral("Aprendida: Dominio ");
    const QString& name = rule.name();
    if (!name.startsWith(legacyPrefix))
        return std::nullopt;
    const QString domain = name.mid(legacyPrefix.size());
    if (domain.isEmpty() || rule.logic() != RuleLogic::all)
        return std::nullopt;
    const QList<RuleTrigger*> triggers = rule.triggers();
    if (triggers.size() != 1 || triggers.first()->field() != AttributionRuleField::domain ||
        triggers.first()->matchOperator() != MatchOperator::contains ||
        triggers.first()->value() != domain)
        return std::nullopt;
    const QList<RuleAction*> actions = rule.actions();
    if (actions.size() != 1 || actions.first()->kind() != RuleActionKind::assign ||
        (!actions.first()->liveTask() && !actions.first()->liveProject()))
        return std::nullopt;
    return QStringLiteral("Aprendida: Domínio ") + domain;
}

} // namespace IssueCommands
