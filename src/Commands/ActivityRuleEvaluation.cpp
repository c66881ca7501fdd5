/*
 * Matches enabled rules against eligible segments, runs the matches and records the outcome.
 * applyAttributionRules prepares the rules once, registering their triggers in one shared
 * RunTriggers, then asks for each eligible segment which of those triggers hold. applyToSegment
 * turns that answer into matching rules and hands them to the run's single RuleRun, which inserts
 * the audit rows, updates the rules' counters and caches the applied-ID texts. The prepared list
 * must stay unchanged during the run, because matches and applied lists point into it.
 */
#include "Commands/ActivityRuleEvaluation.h"

#include "Commands/RuleActions.h"
#include "Commands/RuleExecutionAudit.h"
#include "Commands/RuleTriggerMatching.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/StableID.h"
#include "Model/Common/StableIDSetText.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleExecutionEvent.h"
#include "Model/Rules/RuleTrigger.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Store/ModelContext.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <optional>
#include <vector>

namespace IssueCommands {

namespace {

// What a run needs of an enabled rule, read once so that the loop over segments does not gather it
// again. `triggers` holds the numbers RunTriggers gave the rule's triggers, and these mean
// something only with that same RunTriggers.
struct PreparedRule {
    AttributionRule* rule;
    int number; // its place among the run's rules
    QString stableID;
    RuleLogic logic;
    RunTriggers::Set triggers;
    QList<RuleAction*> actions; // by position
    bool isAssigning;
};

bool isAssigning(const QList<RuleAction*>& actions)
{
    return std::any_of(actions.cbegin(), actions.cend(), [](const RuleAction* action) {
        return action->kind() == RuleActionKind::assign ||
               action->kind() == RuleActionKind::createTask;
    });
}

QList<PreparedRule> prepareEnabled(const QList<AttributionRule*>& rules, RunTriggers& triggers)
{
    QList<PreparedRule> prepared;
    for (AttributionRule* rule : rules) {
        if (!rule->isEnabled())
            continue;
        RunTriggers::Set numbers;
        for (const RuleTrigger* trigger : rule->triggers())
            numbers.add(triggers.add(*trigger));
        QList<RuleAction*> actions = actionsInOrder(*rule);
        const bool assigns = isAssigning(actions);
        // The number is the list's size before the append, so enabled rules count 0, 1, 2 and
        // disabled ones leave no gap. `assigns` is worked out above because the actions are moved
        // away here.
        prepared.append({rule, int(prepared.size()), rule->stableID(), rule->logic(),
                         std::move(numbers), std::move(actions), assigns});
    }
    return prepared;
}

// How many triggers held when the rule passes; none when it does not.
std::optional<int> matchedTriggers(const PreparedRule& rule, const RunTriggers::Held& held)
{
    // With three triggers of which two hold, a rule that needs all gives none, and any other logic
    // gives 2.
    if (rule.logic == RuleLogic::all)
        return held.holdsAll(rule.triggers) ? std::optional<int>(rule.triggers.size())
                                            : std::nullopt;
    const int count = held.count(rule.triggers);
    return count > 0 ? std::optional<int>(count) : std::nullopt;
}

// The rules that applied to a segment now, in the order they applied.
using AppliedRules = QVarLengthArray<const PreparedRule*, 8>;

struct MatchingRule {
    const PreparedRule* rule;
    int matchedTriggers;
};

// The state of one run: its fixed time, the places it writes to and the cache of applied-ID texts.
// The context and the scheduler are held by reference and must outlive it.
class RuleRun {
public:
    RuleRun(Store::ModelContext& modelContext, const QDateTime& now,
            RuleNotificationScheduler& notifications)
        : m_modelContext(modelContext), m_now(now), m_notifications(notifications)
    {
    }

    // Runs the rule with its audit rows; true when it counts as applied.
    bool execute(const MatchingRule& matching, ActivitySegment& segment)
    {
        const AttributionRule& rule = *matching.rule->rule;
        // One new ID goes into the execution that all of its rows are built from, which ties them
        // together.
        const RuleExecution execution{newStableID(), rule, segment, m_now};
        m_modelContext.insert(triggerStepRow(execution, matching.matchedTriggers), m_now);
        // The callback advances `step` after each action row, so with two actions their rows take
        // 1 and 2 and the result row takes 3.
        int step = 1;
        const bool actionsSucceeded = applyActions(
            rule, matching.rule->actions, segment, m_modelContext, m_now, m_notifications,
            [&](const RuleAction& action, bool succeeded, const QString& detail) {
                m_modelContext.insert(
                    actionStepRow(execution, step, action.kind(), succeeded, detail), m_now);
                ++step;
            });
        const bool isAssigning = matching.rule->isAssigning;
        // For an assigning rule, actions that succeed are not enough: the segment must also end up
        // with a task or a project. This is read after the actions have run.
        const bool succeeded =
            actionsSucceeded && (!isAssigning || segment.task() || segment.project());
        m_modelContext.insert(resultStepRow(execution, step, succeeded, isAssigning), m_now);
        return succeeded;
    }

    void countApplied(AttributionRule& rule)
    {
        rule.setMatchCount(rule.matchCount() + 1);
        rule.setLastAppliedAt(m_now);
    }

    void logTrackedTime(const ActivitySegment& segment)
    {
        // Eligible segments start without a task, so a task found here was set during this run. A
        // segment that got only a project is not logged.
        IssueTask* task = segment.task();
        if (!task)
            return;
        const QString& app = segment.appName();
        constexpr QStringView by = u" (regra automática)";
        QString detail;
        constexpr qsizetype durationRoom = 16; // "1h 2m" and far longer
        detail.reserve(app.size() + 2 + durationRoom + by.size());
        detail += app;
        detail += u": ";
        // Whole seconds, the rest cut off: 61999 ms is passed on as 61.
        TaskLogic::appendDuration(detail, segment.durationMilliseconds() / 1000);
        detail += by;
        m_modelContext.insert(std::make_unique<IssueEventLog>(IssueLogKind::trackedTime,
                                                              LogActor::aiAttribution, detail,
                                                              m_now, task),
                              m_now);
    }

    // The stored text of the segment's applied rules: those applied now and `stored`, those
    // it held. Segments that held none share one text for each list of rules applied to them.
    QString appliedIDsText(const AppliedRules& applied, const QSet<QString>& stored)
    {
        StableIDSetText::IDs ids;
        for (const PreparedRule* rule : applied)
            ids.append(rule->stableID);
        // The cache key covers only the rules applied now, so a segment that already held IDs
        // cannot use it and gets its text built afresh.
        const std::optional<quint64> key = stored.isEmpty() ? keyOf(applied) : std::nullopt;
        if (!key) {
            for (const QString& id : stored)
                ids.append(id);
            return StableIDSetText::encodeUnsorted(std::move(ids));
        }
        auto found = m_appliedTexts.constFind(*key);
        if (found == m_appliedTexts.cend())
            found = m_appliedTexts.insert(*key, StableIDSetText::encodeUnsorted(std::move(ids)));
        return found.value();
    }

    const QDateTime& now() const { return m_now; }

private:
    // The rules' places in the run as one number, when it holds them all.
    static std::optional<quint64> keyOf(const AppliedRules& rules)
    {
        // Each rule takes 16 bits, so a key holds at most four rules; a longer list is encoded
        // without the cache.
        constexpr int bitsPerRule = 16;
        if (rules.size() > 64 / bitsPerRule)
            return std::nullopt;
        quint64 key = 0;
        for (const PreparedRule* rule : rules) {
            if (rule->number + 1 >= 1 << bitsPerRule)
                return std::nullopt;
            // Adding 1 keeps place 0 from vanishing: otherwise the lists [1] and [0, 1] would both
            // give 1. With it, places 0 and 2 give 1 * 65536 + 3 = 65539. The check above keeps
            // the raised number within 16 bits, so neighbours never overlap.
            key = key << bitsPerRule | quint64(rule->number + 1);
        }
        return key;
    }

    Store::ModelContext& m_modelContext;
    const QDateTime m_now;
    RuleNotificationScheduler& m_notifications;
    // Per list of rules applied to a segment that held none, its stored text.
    QHash<quint64, QString> m_appliedTexts;
};

// Both must pass: no task or project, and a method that is unassigned or set by a rule. Any other
// attribution is kept even when the segment has neither record.
bool isEligible(const ActivitySegment& segment)
{
    if (segment.task() || segment.project())
        return false;
    const AttributionMethod method = segment.attributionMethod();
    return method == AttributionMethod::unassigned ||
           method == AttributionMethod::deterministicRule;
}

// True when a rule applied to the segment.
bool applyToSegment(ActivitySegment& segment, const QList<PreparedRule>& rules,
                    const RunTriggers::Held& held, RuleRun& run)
{
    const QSet<QString> stored = segment.appliedAttributionRuleIDs();
    // On the stack: a segment matches a few rules, and a run visits every segment.
    QVarLengthArray<MatchingRule, 16> assigning;
    QVarLengthArray<MatchingRule, 16> side;
    // All matches are found before any rule runs, from triggers evaluated beforehand, so what one
    // rule changes in the segment does not affect which others match it in this run.
    for (const PreparedRule& rule : rules) {
        if (stored.contains(rule.stableID))
            continue;
        if (const std::optional<int> matched = matchedTriggers(rule, held))
            (rule.isAssigning ? assigning : side).append({&rule, *matched});
    }
    if (assigning.isEmpty() && side.isEmpty())
        return false;

    // None of them is in the stored set.
    AppliedRules applied;
    const auto apply = [&](const MatchingRule& matching) {
        run.countApplied(*matching.rule->rule);
        applied.append(matching.rule);
    };
    // Assigning rules run in the given order and stop at the first success. One that fails keeps
    // its audit rows but is neither counted nor added to the applied set, so a later run can try
    // it again.
    for (const MatchingRule& matching : assigning) {
        if (run.execute(matching, segment)) {
            apply(matching);
            break;
        }
    }
    // These run after the assignment and do not stop one another, so their actions already see the
    // segment's new task or project.
    for (const MatchingRule& matching : side) {
        if (run.execute(matching, segment))
            apply(matching);
    }
    if (applied.isEmpty())
        return false;
    // The stored text is replaced as a whole, which is why the IDs held before are passed in too.
    // The time entry comes once per segment, however many rules applied.
    segment.setAppliedAttributionRuleIDsRawValue(run.appliedIDsText(applied, stored));
    segment.setUpdatedAt(run.now());
    run.logTrackedTime(segment);
    return true;
}

} // namespace

int applyAttributionRules(const QList<ActivitySegment*>& segments,
                          const QList<AttributionRule*>& rules, Store::ModelContext& modelContext,
                          const QDateTime& now, RuleNotificationScheduler& notifications,
                          const QTimeZone& timeZone)
{
    RunTriggers triggers;
    const QList<PreparedRule> prepared = prepareEnabled(rules, triggers);
    RuleRun run(modelContext, now, notifications);
    // One object serves the whole loop and is passed to heldBy for each eligible segment before
    // its rules are matched.
    RunTriggers::Held held;
    int count = 0;
    for (ActivitySegment* segment : segments) {
        if (!isEligible(*segment))
            continue;
        triggers.heldBy(*segment, timeZone, held);
        // Counts segments, not rules: three rules applied to one segment add 1.
        if (applyToSegment(*segment, prepared, held, run))
            ++count;
    }
    return count;
}

} // namespace IssueCommands
