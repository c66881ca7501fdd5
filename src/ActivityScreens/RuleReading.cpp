/*
 * Puts rules, their triggers and actions, and rule suggestions into the Portuguese texts shown on
 * screen. Triggers and actions are first put in order of position, and the first action in that
 * order stands for the whole rule in the action summary and the confidence text. Missing or
 * unknown values get a placeholder or a default, so a half-filled rule can still be described.
 * Nothing here changes a rule.
 */
#include "ActivityScreens/RuleReading.h"

#include "ActivityScreens/RuleTitles.h"
#include "Model/Common/DateFormatting.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/AttributionRuleSuggestion.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleTrigger.h"
#include "Model/Tasks/ExecutionStatus.h"
#include "Model/Tasks/TaskPriority.h"
#include "Platform/Core/CountPhrase.h"

#include <algorithm>

namespace RuleReading {

namespace {

// Takes the list by value and sorts that copy, so the rule's own list keeps its order. The sort is
// stable: items that share a position stay in the order the rule gave them.
template <class T> QList<T*> byPosition(QList<T*> items)
{
    std::stable_sort(items.begin(), items.end(),
                     [](const T* a, const T* b) { return a->sortOrder() < b->sortOrder(); });
    return items;
}

// Pads to two digits, so 9 gives "09:00" and 14 gives "14:00".
QString hourText(qint64 hour)
{
    return QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0'));
}

// For this kind the tag value is an encoded payload, so it is decoded before anything is shown.
QString createTaskSummary(const RuleAction& action)
{
    const CreateTaskRulePayload payload = CreateTaskRulePayload::decode(action.tagValue());
    // A title of nothing but spaces counts as empty and is replaced by the words for the
    // activity's title.
    const QString trimmed = payload.title.trimmed();
    // A raw value that matches no known priority reads as medium; an unknown status reads as to do
    // in the same way.
    const TaskPriority priority =
        fromRaw<TaskPriority>(payload.priorityRawValue).value_or(TaskPriority::medium);
    const ExecutionStatus status =
        fromRaw<ExecutionStatus>(payload.executionStatusRawValue).value_or(ExecutionStatus::todo);
    return QStringLiteral("Criar tarefa: ") +
           (trimmed.isEmpty() ? QStringLiteral("título da atividade") : trimmed) +
           QStringLiteral(" · ") + title(priority) + QStringLiteral(" · ") + title(status);
}

} // namespace

QList<RuleTrigger*> sortedTriggers(const AttributionRule& rule)
{
    return byPosition(rule.triggers());
}

QList<RuleAction*> sortedActions(const AttributionRule& rule)
{
    return byPosition(rule.actions());
}

// Joins the trigger texts with "OU" when any trigger is enough, and with "E" otherwise. With one
// trigger the joining word does not appear.
QString ruleDescription(const AttributionRule& rule)
{
    const QList<RuleTrigger*> triggers = sortedTriggers(rule);
    if (triggers.isEmpty())
        return QStringLiteral("Sem gatilho");
    QStringList texts;
    for (const RuleTrigger* trigger : triggers)
        texts << triggerText(*trigger);
    return texts.join(rule.logic() == RuleLogic::any ? QStringLiteral(" OU ")
                                                     : QStringLiteral(" E "));
}

QString triggerText(const RuleTrigger& trigger)
{
    // In lower case because it stands in the middle of the phrase. The time window case does not
    // use it.
    const QString operatorTitle = matchOperatorTitle(trigger.matchOperator()).toLower();
    switch (trigger.field()) {
    // Built from the two hours alone; an operator or text left from an earlier field is not shown.
    case AttributionRuleField::timeWindow:
        return attributionRuleFieldLabel(AttributionRuleField::timeWindow) +
               QStringLiteral(" entre ") + hourText(trigger.startHour()) + QStringLiteral(" e ") +
               hourText(trigger.endHour());
    case AttributionRuleField::duration:
        // Shows the stored text as it is, not the number RuleEditing::minutes would read from it.
        // A value that is no number appears here unchanged instead of as 30.
        return QStringLiteral("Duração ") + operatorTitle + u' ' + trigger.value() +
               QStringLiteral(" min");
    // The remaining fields match on text, so the value is put in quotation marks.
    default:
        return attributionRuleFieldLabel(trigger.field()) + u' ' + operatorTitle +
               QStringLiteral(" \"") + trigger.value() + u'"';
    }
}

// The action with the lowest position, or the first of several that share it; null when the rule
// has no actions. The summary and the confidence both use it, so they describe the same action.
RuleAction* primaryAction(const AttributionRule& rule)
{
    const QList<RuleAction*> actions = sortedActions(rule);
    return actions.isEmpty() ? nullptr : actions.first();
}

// Further actions of the rule are not mentioned.
QString primaryActionSummary(const AttributionRule& rule)
{
    const RuleAction* action = primaryAction(rule);
    if (!action)
        return QStringLiteral("Sem ação");
    switch (action->kind()) {
    case RuleActionKind::assign:
        // Task and project are checked separately, so an assignment with just a project reads "sem
        // tarefa / " followed by the project's name.
        return (action->liveTask() ? action->liveTask()->title() : QStringLiteral("sem tarefa")) +
               QStringLiteral(" / ") +
               (action->liveProject() ? action->liveProject()->name()
                                      : QStringLiteral("sem projeto"));
    case RuleActionKind::setReviewStatus:
        return QStringLiteral("Status: ") +
               (action->reviewStatus() ? title(*action->reviewStatus()) : QStringLiteral("-"));
    case RuleActionKind::addTag:
        return QStringLiteral("Etiqueta: ") +
               (action->tagValue().isEmpty() ? QStringLiteral("-") : action->tagValue());
    case RuleActionKind::createTask:
        return createTaskSummary(*action);
    // An empty text shows as "auto" here, while an empty tag shows as "-".
    case RuleActionKind::notify:
        return QStringLiteral("Notificar: ") +
               (action->tagValue().isEmpty() ? QStringLiteral("auto") : action->tagValue());
    }
    // Reached only if the kind is none of the values listed above.
    return {};
}

// Empty when the rule has no action, so a caller can leave the text out.
QString confidenceText(const AttributionRule& rule)
{
    const RuleAction* action = primaryAction(rule);
    return action ? QStringLiteral("conf. ") + twoDecimals(action->confidence()) : QString();
}

// The first text is always there; the other two depend on the rule. One with 3 matches, no last
// run and no failures gives just "Aplicada 3x".
QStringList counterTexts(const AttributionRule& rule)
{
    QStringList texts{QStringLiteral("Aplicada %1x").arg(rule.matchCount())};
    if (rule.lastAppliedAt())
        texts << QStringLiteral("última: ") + formattedPTBR(*rule.lastAppliedAt(),
                                                            DateStyle::abbreviated,
                                                            TimeStyle::shortened);
    if (rule.failureCount() >= 1)
        texts << CountPhrase::of(rule.failureCount(), QStringLiteral("falha"),
                                 QStringLiteral("falhas"));
    return texts;
}

// Adds up the counters of the given rules, enabled or not: two rules with 4 and 6 matches count as
// 10. An empty list gives zero for all three figures.
QString metricsSummary(const QList<AttributionRule*>& rules)
{
    qint64 matches = 0;
    for (const AttributionRule* rule : rules)
        matches += rule->matchCount();
    qint64 failures = 0;
    for (const AttributionRule* rule : rules)
        failures += rule->failureCount();
    return CountPhrase::of(rules.size(), QStringLiteral("regra"), QStringLiteral("regras")) +
           QStringLiteral(" · ") +
           CountPhrase::of(matches, QStringLiteral("disparo"), QStringLiteral("disparos")) +
           QStringLiteral(" · ") +
           CountPhrase::of(failures, QStringLiteral("falha"), QStringLiteral("falhas"));
}

// False for an empty list.
bool hasEnabledRule(const QList<AttributionRule*>& rules)
{
    return std::any_of(rules.begin(), rules.end(),
                       [](const AttributionRule* rule) { return rule->isEnabled(); });
}

// Uses the same field labels as triggerText, so a suggestion and the rule made from it name the
// field alike.
QString suggestionMatchText(const AttributionRuleSuggestion& suggestion)
{
    return attributionRuleFieldLabel(suggestion.field) + QStringLiteral(" contem \"") +
           suggestion.matchText + u'"';
}

// Label and value pairs in display order. The score is put in front of "/100" as it is, without
// scaling, so 72 reads "72/100". The last correction shows its date without the time, or a dash
// when there is none.
QList<QPair<QString, QString>> suggestionChips(const AttributionRuleSuggestion& suggestion)
{
    return {
        {QStringLiteral("Prioridade"), QStringLiteral("%1/100").arg(suggestion.score)},
        {QStringLiteral("Confiança"), twoDecimals(suggestion.confidence)},
        {QStringLiteral("Correções"), QString::number(suggestion.occurrenceCount)},
        {QStringLiteral("Última"), suggestion.latestCorrectionAt
                                       ? formattedPTBR(*suggestion.latestCorrectionAt,
                                                       DateStyle::abbreviated, TimeStyle::omitted)
                                       : QStringLiteral("—")},
    };
}

} // namespace RuleReading
