// Commands over automation rules that look at a rule as a whole.
#pragma once

#include <QString>
#include <optional>

class AttributionRule;

namespace IssueCommands {

// "Aprendida: Domínio " and the domain, for a domain rule that an earlier version learned and
// named "Aprendida: Dominio " and the domain: logic all, one domain trigger "contains"
// exactly that domain, and one assign action whose task or project still exists. None for
// every other rule. Changes nothing.
std::optional<QString> localizedLegacyLearnedRuleName(const AttributionRule& rule);

} // namespace IssueCommands
