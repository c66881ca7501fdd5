/*
 * Keeps trigger and action rows consistent while they are edited, whether the row works on a draft
 * or on a stored record. Changing the field or the kind also repairs or clears values that no
 * longer fit. For stored records, draftOf makes the draft a row shows, and applyEdit builds that
 * draft again to find which values differ and writes those back. The picker helpers filter the
 * given tasks and look up records by stable ID.
 */
#include "ActivityScreens/RuleEditing.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Rules/DurationTriggerValue.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleTrigger.h"
#include "Model/Tasks/IssueTask.h"

namespace RuleEditing {

namespace {

// The same two operators that operatorOptions offers for a duration; changeField relies on this to
// tell whether an operator suits the new field.
bool comparesMinutes(MatchOperator matchOperator)
{
    return matchOperator == MatchOperator::atLeast || matchOperator == MatchOperator::atMost;
}

// Text with spaces around it counts as no number: "45" goes on to be parsed, while " 45" gives
// nothing, which makes minutes() return 30.
std::optional<qint64> untrimmedMinutes(const QString& value)
{
    if (value != value.trimmed())
        return std::nullopt;
    return durationTriggerMinutes(value);
}

} // namespace

// The first entry is also the operator changeField falls back to when the current one does not
// fit, so the two should change together.
QList<MatchOperator> operatorOptions(AttributionRuleField field)
{
    if (field == AttributionRuleField::duration)
        return {MatchOperator::atLeast, MatchOperator::atMost};
    return {MatchOperator::contains, MatchOperator::equals};
}

qint64 minutes(const QString& value)
{
    return untrimmedMinutes(value).value_or(30);
}

QString minutesText(qint64 minutes)
{
    return QString::number(minutes);
}

QString hourLabel(int hour)
{
    return QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0'));
}

void changeField(RuleTriggerDraft& draft, AttributionRuleField field)
{
    // Set before the clean-up, which takes no argument and works from the field stored in the
    // draft.
    draft.field = field;
    draft.normalizeForSelectedField();
}

void changeField(RuleTrigger& trigger, AttributionRuleField field)
{
    trigger.setField(field);
    // A time window is described by its hours, so the operator and the text stay as they were. A
    // trigger that goes from duration to time window and then to a text field still has its
    // minutes operator, which the last step replaces.
    if (field == AttributionRuleField::timeWindow)
        return;
    const bool byMinutes = comparesMinutes(trigger.matchOperator());
    if (field == AttributionRuleField::duration) {
        // A trigger that "contains" the text "mail" becomes "at least 30" when switched to
        // duration. One that already holds "45" keeps that value, and an operator already meant
        // for minutes stays too.
        if (!byMinutes)
            trigger.setOperatorRawValue(rawValue(MatchOperator::atLeast));
        if (!untrimmedMinutes(trigger.value()))
            trigger.setValue(QStringLiteral("30"));
        return;
    }
    // Only the operator is replaced: a duration's "45" stays as the text to match. Between two
    // text fields nothing changes, so "equals" is kept.
    if (byMinutes)
        trigger.setOperatorRawValue(rawValue(MatchOperator::contains));
}

// The cases fall through, so the clearing adds up. A review status drops the text, the project and
// the task; a tag or a notification keeps the text; a new task keeps the text and the project; an
// assignment keeps everything. The order of the cases is therefore part of the logic.
void changeKind(RuleActionDraft& draft, RuleActionKind kind)
{
    draft.kind = kind;
    switch (kind) {
    case RuleActionKind::assign:
        return;
    case RuleActionKind::setReviewStatus:
        draft.tagValue.clear();
        [[fallthrough]];
    case RuleActionKind::addTag:
    case RuleActionKind::notify:
        draft.project = nullptr;
        [[fallthrough]];
    case RuleActionKind::createTask:
        draft.task = nullptr;
        return;
    }
}

RuleTriggerDraft draftOf(const RuleTrigger& trigger)
{
    RuleTriggerDraft shown;
    shown.field = trigger.field();
    shown.matchOperator = trigger.matchOperator();
    shown.value = trigger.value();
    shown.startHour = int(trigger.startHour());
    shown.endHour = int(trigger.endHour());
    return shown;
}

RuleActionDraft draftOf(const RuleAction& action)
{
    RuleActionDraft shown;
    shown.kind = action.kind();
    shown.task = action.task();
    shown.project = action.project();
    shown.confidence = action.confidence();
    shown.reviewStatus = action.reviewStatus().value_or(ActivityReviewStatus::accepted);
    // A create-task action keeps its title inside an encoded payload in the tag value, so the raw
    // tag value would show the encoded text.
    shown.tagValue =
        shown.kind == RuleActionKind::createTask ? action.createTaskTitle() : action.tagValue();
    shown.createTaskPriority = action.createTaskPriority();
    shown.createTaskExecutionStatus = action.createTaskExecutionStatus();
    return shown;
}

void applyEdit(RuleTrigger& trigger, const RuleTriggerDraft& edited)
{
    // Built from the trigger before anything is written, so it stands for what the row showed. It
    // must stay in step with draftOf, since a value altered there for display is compared in that
    // same form.
    const RuleTriggerDraft shown = draftOf(trigger);
    if (edited.matchOperator != shown.matchOperator)
        trigger.setMatchOperator(edited.matchOperator);
    if (edited.value != shown.value)
        trigger.setValue(edited.value);
    if (edited.startHour != shown.startHour)
        trigger.setStartHour(edited.startHour);
    if (edited.endHour != shown.endHour)
        trigger.setEndHour(edited.endHour);
}

// Only what changed: each create-task setter rewrites the whole payload.
void applyEdit(RuleAction& action, const RuleActionDraft& edited)
{
    const RuleActionDraft shown = draftOf(action);
    if (edited.task != shown.task)
        action.setTask(edited.task);
    if (edited.project != shown.project)
        action.setProject(edited.project);
    if (edited.confidence != shown.confidence)
        action.setConfidence(edited.confidence);
    // An action without a known review status shows "accepted". Comparing with the shown value
    // means that editing just the confidence does not store "accepted" as a side effect.
    if (edited.reviewStatus != shown.reviewStatus)
        action.setReviewStatusRawValue(rawValue(edited.reviewStatus));
    if (edited.tagValue != shown.tagValue) {
        // Goes by the stored kind, not the edited one, since that decides whether the tag value is
        // a payload or plain text. Writing plain text over a payload would lose its priority and
        // status.
        if (shown.kind == RuleActionKind::createTask)
            action.setCreateTaskTitle(edited.tagValue);
        else
            action.setTagValue(edited.tagValue);
    }
    if (edited.createTaskPriority != shown.createTaskPriority)
        action.setCreateTaskPriority(edited.createTaskPriority);
    if (edited.createTaskExecutionStatus != shown.createTaskExecutionStatus)
        action.setCreateTaskExecutionStatus(edited.createTaskExecutionStatus);
}

// Keeps the given order. A closed task already set on an action is left out here, so look it up
// with taskWithID on the full list.
QList<IssueTask*> taskChoices(const QList<IssueTask*>& tasks)
{
    QList<IssueTask*> choices;
    for (IssueTask* task : tasks)
        if (task->isOpen())
            choices << task;
    return choices;
}

IssueTask* taskWithID(const QList<IssueTask*>& tasks, const QString& stableID)
{
    for (IssueTask* task : tasks)
        if (task->stableID() == stableID)
            return task;
    return nullptr;
}

Project* projectWithID(const QList<Project*>& projects, const QString& stableID)
{
    for (Project* project : projects)
        if (project->stableID() == stableID)
            return project;
    return nullptr;
}

} // namespace RuleEditing
