// The shared rules of the trigger and action rows, in the new-rule form (drafts) and in a
// rule's editor (stored records): which operators a field offers, how a duration's minutes
// read and are written, the clean-up when the field or the kind changes, the draft an editor
// row edits of a stored record and how its edits are written back, and the task and project
// choices with their look-up by stable ID.
#pragma once

#include "Model/Rules/AttributionRuleField.h"
#include "Model/Rules/MatchOperator.h"
#include "Model/Rules/RuleActionDraft.h"
#include "Model/Rules/RuleActionKind.h"
#include "Model/Rules/RuleTriggerDraft.h"

#include <QList>
#include <QString>

class IssueTask;
class Project;
class RuleAction;
class RuleTrigger;

namespace RuleEditing {

constexpr int minimumMinutes = 1;
constexpr int maximumMinutes = 600;

// [atLeast, atMost] for a duration, [contains, equals] for every other field.
QList<MatchOperator> operatorOptions(AttributionRuleField field);
// The untrimmed text as a whole number (an optional sign and digits), else 30.
qint64 minutes(const QString& value);
QString minutesText(qint64 minutes);
// "09:00".
QString hourLabel(int hour);

// The field picked in a draft row: the draft's own clean-up, its value kept as typed.
void changeField(RuleTriggerDraft& draft, AttributionRuleField field);
// The field picked in an editor row: the same clean-up on the stored text, untrimmed.
void changeField(RuleTrigger& trigger, AttributionRuleField field);
// The kind picked in a draft row clears what the new kind does not use.
void changeKind(RuleActionDraft& draft, RuleActionKind kind);

// What an editor row shows of a stored record: a create-task action's text is its payload's
// title, and an action without a known review status shows "accepted".
RuleTriggerDraft draftOf(const RuleTrigger& trigger);
RuleActionDraft draftOf(const RuleAction& action);
// Writes each value the row changed from what it showed, and nothing else. The field and the
// kind are left alone: they change through the pickers, with their clean-up.
void applyEdit(RuleTrigger& trigger, const RuleTriggerDraft& edited);
void applyEdit(RuleAction& action, const RuleActionDraft& edited);

// The tasks a picker offers: all but those in the completed list.
QList<IssueTask*> taskChoices(const QList<IssueTask*>& tasks);
// The first record with that stable ID, completed tasks included; null for none.
IssueTask* taskWithID(const QList<IssueTask*>& tasks, const QString& stableID);
Project* projectWithID(const QList<Project*>& projects, const QString& stableID);

} // namespace RuleEditing
