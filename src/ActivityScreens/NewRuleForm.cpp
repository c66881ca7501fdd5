#include "ActivityScreens/NewRuleForm.h"

#include "Commands/AttributionRuleCommands.h"

#include <algorithm>

bool NewRuleForm::canCreateRule() const
{
    if (ruleName.trimmed().isEmpty() || triggerDrafts.isEmpty())
        return false;
    if (!std::all_of(triggerDrafts.begin(), triggerDrafts.end(),
                     [](const RuleTriggerDraft& draft) { return draft.isValid(); }))
        return false;
    return !actionDrafts.isEmpty() && std::all_of(actionDrafts.begin(), actionDrafts.end(),
                                                  IssueCommands::isAcceptableActionDraft);
}

void NewRuleForm::removeTriggerDraft(const QUuid& id)
{
    if (triggerDrafts.size() < 2)
        return;
    triggerDrafts.removeIf([&](const RuleTriggerDraft& draft) { return draft.id == id; });
}

void NewRuleForm::removeActionDraft(const QUuid& id)
{
    if (actionDrafts.size() < 2)
        return;
    actionDrafts.removeIf([&](const RuleActionDraft& draft) { return draft.id == id; });
}
