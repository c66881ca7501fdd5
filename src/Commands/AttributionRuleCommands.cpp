/*
 * Checks and builds attribution rules with their triggers and actions, and looks for equal or
 * old-style ones among existing rules. insertAttributionRule takes drafts through validation and
 * conversion to fields and stores the result, while makeAttributionRule builds a rule with one
 * trigger and one action and leaves insertInto to its caller. Both link the children to the rule
 * before anything is stored. The duplicate checks read back what these builders write, so a change
 * to how texts, projects or positions are stored affects them too.
 */
#include "Commands/AttributionRuleCommands.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/CreateTaskRulePayload.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleActionDraft.h"
#include "Model/Rules/RuleTrigger.h"
#include "Model/Rules/RuleTriggerDraft.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Store/ModelContext.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace IssueCommands {

namespace {

constexpr int longestRuleTag = 20;

// Out-of-range hours move to the nearest end: 25 becomes 23 and -1 becomes 0.
qint64 clampedHour(int hour)
{
    return std::clamp(hour, 0, 23);
}

// Counts grapheme clusters, so an "e" followed by a combining accent is 1 although it takes two
// QChars. toNextBoundary returns -1 at the end, which stops the loop; an empty text gives 0.
int perceivedLength(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int length = 0;
    while (finder.toNextBoundary() > 0)
        ++length;
    return length;
}

AttributionRule::Fields newRuleFields(const QString& name, RuleLogic logic, const QDateTime& now)
{
    AttributionRule::Fields fields;
    fields.name = name;
    fields.logicRawValue = rawValue(logic);
    fields.createdAt = now;
    fields.updatedAt = now;
    return fields;
}

// Takes the draft by value because normalizing changes it, and the caller's draft must stay as it
// was. A time window is described by its hours alone, so its text is stored empty and its operator
// is fixed.
RuleTrigger::Fields triggerFields(RuleTriggerDraft draft, qint64 position)
{
    draft.normalizeForSelectedField();
    const bool isWindow = draft.field == AttributionRuleField::timeWindow;
    return {rawValue(draft.field),
            rawValue(isWindow ? MatchOperator::contains : draft.matchOperator),
            isWindow ? QString() : draft.value.trimmed(),
            clampedHour(draft.startHour),
            clampedHour(draft.endHour),
            position};
}

RuleAction::Fields assignFields(IssueTask* task, Project* project, double confidence,
                                qint64 position)
{
    RuleAction::Fields fields;
    fields.task = task;
    // An explicit project wins over the task's own; with a task alone, that task's project is
    // stored, or none if it has none. The kind is not set here, so the default in
    // RuleAction::Fields has to stand for an assignment.
    fields.project = project ? project : (task ? task->project() : nullptr);
    fields.confidence = std::clamp(confidence, 0.0, 1.0);
    fields.sortOrder = position;
    return fields;
}

RuleAction::Fields actionFields(const RuleActionDraft& draft, qint64 position)
{
    if (draft.kind == RuleActionKind::assign)
        return assignFields(draft.task, draft.project, draft.confidence, position);
    RuleAction::Fields fields;
    fields.kindRawValue = rawValue(draft.kind);
    fields.sortOrder = position;
    switch (draft.kind) {
    case RuleActionKind::setReviewStatus:
        fields.reviewStatusRawValue = rawValue(draft.reviewStatus);
        break;
    case RuleActionKind::createTask:
        fields.project = draft.project;
        // This kind keeps its text, priority and execution status together, encoded in the one tag
        // field. Other code must not read that field as a plain tag without checking the kind.
        fields.tagValue =
            CreateTaskRulePayload{draft.tagValue.trimmed(), rawValue(draft.createTaskPriority),
                                  rawValue(draft.createTaskExecutionStatus)}
                .encodedString();
        break;
    default:
        fields.tagValue = draft.tagValue.trimmed();
        break;
    }
    return fields;
}

template <class T> T* first(QList<T*> items)
{
    if (items.isEmpty())
        return nullptr;
    // Chosen by sortOrder, not by place in the list; among equal orders the earlier item wins.
    return *std::min_element(items.cbegin(), items.cend(), [](const T* a, const T* b) {
        return a->sortOrder() < b->sortOrder();
    });
}

template <class T> bool sameRecordByStableID(const T* a, const T* b)
{
    // Two missing records count as the same, one missing and one present do not.
    return (!a && !b) || (a && b && a->stableID() == b->stableID());
}

// The rule's first action when its first trigger tests the field with that text (letter case
// ignored) and that action has the task (by stable ID, none equal to none).
const RuleAction* firstTaskActionMatching(const AttributionRule& rule, AttributionRuleField field,
                                          const QString& matchText, const IssueTask* task)
{
    const RuleTrigger* trigger = first(rule.triggers());
    const RuleAction* action = first(rule.actions());
    // The builders store trigger text trimmed, but matchText is compared as given, so surrounding
    // spaces in it prevent a match.
    const bool matches = trigger && action && trigger->field() == field &&
                         trigger->value().compare(matchText, Qt::CaseInsensitive) == 0 &&
                         sameRecordByStableID<IssueTask>(action->task(), task);
    return matches ? action : nullptr;
}

} // namespace

bool isAcceptableActionDraft(const RuleActionDraft& draft)
{
    switch (draft.kind) {
    case RuleActionKind::assign:
        return draft.task || draft.project;
    case RuleActionKind::addTag: {
        const QString tag = draft.tagValue.trimmed();
        // The limit applies after trimming and counts perceived characters: 20 pass, 21 do not.
        return !tag.isEmpty() && perceivedLength(tag) <= longestRuleTag;
    }
    default:
        return true;
    }
}

// Consumes the records, hence the && qualifier: afterwards the members are moved from and only the
// returned pointer is of use. The rule goes in before the triggers and actions that refer to it.
// Moving a unique_ptr keeps the object's address, so the links set with setRule still hold.
AttributionRule* AttributionRuleRecords::insertInto(Store::ModelContext& modelContext) &&
{
    AttributionRule* inserted = modelContext.insert(std::move(rule));
    for (auto& trigger : triggers)
        modelContext.insert(std::move(trigger));
    for (auto& action : actions)
        modelContext.insert(std::move(action));
    return inserted;
}

// All checks come before anything is built, so a refusal returns null and leaves the store
// untouched.
AttributionRule* insertAttributionRule(const QString& name, RuleLogic logic,
                                       const QList<RuleTriggerDraft>& triggerDrafts,
                                       const QList<RuleActionDraft>& actionDrafts,
                                       const QList<AttributionRule*>& existingRules,
                                       Store::ModelContext& modelContext, const QDateTime& now)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return nullptr;
    // Only the rules passed in are compared, letter case ignored: " Foco " is refused when "foco"
    // is among them.
    if (std::any_of(existingRules.cbegin(), existingRules.cend(), [&](const AttributionRule* r) {
            return r->name().compare(trimmed, Qt::CaseInsensitive) == 0;
        }))
        return nullptr;
    if (triggerDrafts.isEmpty() ||
        !std::all_of(triggerDrafts.cbegin(), triggerDrafts.cend(),
                     [](const RuleTriggerDraft& draft) { return draft.isValid(); }))
        return nullptr;
    if (actionDrafts.isEmpty() ||
        !std::all_of(actionDrafts.cbegin(), actionDrafts.cend(), isAcceptableActionDraft))
        return nullptr;

    AttributionRuleRecords made{
        std::make_unique<AttributionRule>(newRuleFields(trimmed, logic, now)), {}, {}};
    // The draft's index becomes the stored position, counted from 0, and this is what later
    // decides which trigger or action is first.
    for (qsizetype i = 0; i < triggerDrafts.size(); ++i) {
        made.triggers.push_back(std::make_unique<RuleTrigger>(triggerFields(triggerDrafts[i], i)));
        made.triggers.back()->setRule(made.rule.get());
    }
    for (qsizetype i = 0; i < actionDrafts.size(); ++i) {
        made.actions.push_back(std::make_unique<RuleAction>(actionFields(actionDrafts[i], i)));
        made.actions.back()->setRule(made.rule.get());
    }
    return std::move(made).insertInto(modelContext);
}

std::optional<AttributionRuleRecords>
makeAttributionRule(const QString& name, AttributionRuleField field, const QString& matchText,
                    int startHour, int endHour, IssueTask* task, Project* project,
                    double confidence, const QDateTime& now)
{
    const QString trimmedName = name.trimmed();
    const QString text = matchText.trimmed();
    const bool isWindow = field == AttributionRuleField::timeWindow;
    // A time window may come without text, since its hours carry the condition. A task or a
    // project alone is enough as the target.
    if (trimmedName.isEmpty() || (text.isEmpty() && !isWindow) || (!task && !project))
        return std::nullopt;

    AttributionRuleRecords made{
        std::make_unique<AttributionRule>(newRuleFields(trimmedName, RuleLogic::all, now)), {}, {}};
    // Duration is a threshold, so it gets atLeast; every other field gets contains.
    const MatchOperator matchOperator =
        field == AttributionRuleField::duration ? MatchOperator::atLeast : MatchOperator::contains;
    made.triggers.push_back(std::make_unique<RuleTrigger>(
        RuleTrigger::Fields{rawValue(field), rawValue(matchOperator), isWindow ? QString() : text,
                            clampedHour(startHour), clampedHour(endHour), 0}));
    made.triggers.back()->setRule(made.rule.get());
    made.actions.push_back(
        std::make_unique<RuleAction>(assignFields(task, project, confidence, 0)));
    made.actions.back()->setRule(made.rule.get());
    return made;
}

// The project is compared with the one stored in the action, which assignFields takes from the
// task when none was given. Passing null therefore does not find a rule whose action got its
// project that way.
bool hasExistingRule(AttributionRuleField field, const QString& matchText, const IssueTask* task,
                     const Project* project, const QList<AttributionRule*>& rules)
{
    return std::any_of(rules.cbegin(), rules.cend(), [&](const AttributionRule* rule) {
        const RuleAction* action = firstTaskActionMatching(*rule, field, matchText, task);
        return action && sameRecordByStableID<Project>(action->project(), project);
    });
}

bool hasExistingRuleForTask(AttributionRuleField field, const QString& matchText,
                            const IssueTask* task, const QList<AttributionRule*>& rules)
{
    return std::any_of(rules.cbegin(), rules.cend(), [&](const AttributionRule* rule) {
        return firstTaskActionMatching(*rule, field, matchText, task) != nullptr;
    });
}

// Gives the accented name only while the rule keeps the exact learned shape: "all" logic, one
// domain trigger that contains the very text in the name, and one assignment with a live target.
// "Aprendida: Dominio abc" with the trigger value "abc" gives "Aprendida: Domínio abc"; with
// "abcd" it gives nothing. The rule itself is not changed, and a name already converted no longer
// has the old prefix, so repeating the check is harmless.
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
