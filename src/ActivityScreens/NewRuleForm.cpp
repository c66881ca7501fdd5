/*
 * Checks and edits the drafts of a rule being written. Edits find their draft by id and change it
 * in place, so row order is kept and an id that is no longer listed changes nothing. Field and
 * kind changes are passed on to the shared rule-editing helpers.
 */
#include "ActivityScreens/NewRuleForm.h"

#include "ActivityScreens/RuleEditing.h"
#include "Commands/AttributionRuleCommands.h"

#include <algorithm>

namespace {

// The pointer goes into the list itself and is good only until drafts are added or removed.
template <class Draft> Draft* draftWithID(QList<Draft>& drafts, const QUuid& id)
{
    for (Draft& draft : drafts)
        if (draft.id == id)
            return &draft;
    return nullptr;
}

} // namespace

bool NewRuleForm::canCreateRule() const
{
    // Emptiness is tested separately because the check over all drafts below is true for an empty
    // list.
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
    // The size is tested before the id, so a lone draft stays even when its own id is given.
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

void NewRuleForm::replaceTriggerDraft(const RuleTriggerDraft& edited)
{
    if (RuleTriggerDraft* draft = draftWithID(triggerDrafts, edited.id))
        *draft = edited;
}

void NewRuleForm::replaceActionDraft(const RuleActionDraft& edited)
{
    if (RuleActionDraft* draft = draftWithID(actionDrafts, edited.id))
        *draft = edited;
}

void NewRuleForm::changeTriggerField(const QUuid& id, AttributionRuleField field)
{
    if (RuleTriggerDraft* draft = draftWithID(triggerDrafts, id))
        RuleEditing::changeField(*draft, field);
}

void NewRuleForm::changeActionKind(const QUuid& id, RuleActionKind kind)
{
    if (RuleActionDraft* draft = draftWithID(actionDrafts, id))
        RuleEditing::changeKind(*draft, kind);
}
