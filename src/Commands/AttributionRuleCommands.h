// Commands over automation rules as a whole: making one from the editor's drafts or from an
// accepted suggestion, telling whether a rule already does the same thing, and the name an
// earlier version gave its learned rules. Refusals give nothing and change nothing; nothing
// here saves.
#pragma once

#include "Model/Rules/AttributionRuleField.h"
#include "Model/Rules/RuleLogic.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class AttributionRule;
class IssueTask;
class Project;
class RuleAction;
class RuleTrigger;
struct RuleActionDraft;
struct RuleTriggerDraft;
namespace Store {
class ModelContext;
}

namespace IssueCommands {

// A rule made but not inserted, with the triggers and actions that point at it.
struct AttributionRuleRecords {
    std::unique_ptr<AttributionRule> rule;
    std::vector<std::unique_ptr<RuleTrigger>> triggers;
    std::vector<std::unique_ptr<RuleAction>> actions;

    // Inserts the rule, then its triggers and actions; returns the rule.
    AttributionRule* insertInto(Store::ModelContext& modelContext) &&;
};

// An assign names a task or a project; a tag, trimmed, is not empty and has at most 20
// characters; every other kind passes.
bool isAcceptableActionDraft(const RuleActionDraft& draft);
// The rule the drafts describe, inserted, or none when the trimmed name is empty or already a
// rule's (letter case ignored, accents not), when there is no trigger or one is not valid, or
// when there is no action or an assign has no destination or a tag is empty or longer than 20
// characters. Triggers are cleaned up for their field and actions keep only their kind's
// fields, each at its position in the list.
AttributionRule* insertAttributionRule(const QString& name, RuleLogic logic,
                                       const QList<RuleTriggerDraft>& triggerDrafts,
                                       const QList<RuleActionDraft>& actionDrafts,
                                       const QList<AttributionRule*>& existingRules,
                                       Store::ModelContext& modelContext, const QDateTime& now);

// An all-logic rule with one trigger on the field ("at_least" for a duration, "contains"
// otherwise) and one assign action; none when the trimmed name is empty, when the trimmed text
// is empty outside a time window, or without task and project.
std::optional<AttributionRuleRecords>
makeAttributionRule(const QString& name, AttributionRuleField field, const QString& matchText,
                    int startHour, int endHour, IssueTask* task, Project* project,
                    double confidence, const QDateTime& now);

// Whether a rule's first trigger tests the field with that text (letter case ignored) and its
// first action has the same task and project (by stable ID, none equal to none).
bool hasExistingRule(AttributionRuleField field, const QString& matchText, const IssueTask* task,
                     const Project* project, const QList<AttributionRule*>& rules);
// The same for the task alone, whatever project the rule's first action stores.
bool hasExistingRuleForTask(AttributionRuleField field, const QString& matchText,
                            const IssueTask* task, const QList<AttributionRule*>& rules);

// "Aprendida: Domínio " and the domain, for a domain rule that an earlier version learned and
// named "Aprendida: Dominio " and the domain: logic all, one domain trigger "contains"
// exactly that domain, and one assign action whose task or project still exists. None for
// every other rule. Changes nothing.
std::optional<QString> localizedLegacyLearnedRuleName(const AttributionRule& rule);

} // namespace IssueCommands
