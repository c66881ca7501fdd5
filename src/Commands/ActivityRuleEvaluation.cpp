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

#include <QVarLengthArray>

#include <algorithm>
#include <optional>
#include <vector>

namespace IssueCommands {

namespace {

struct PreparedRule {
    AttributionRule* rule;
    QString stableID;
    RuleLogic logic;
    std::vector<int> triggers; // their numbers in the run
    bool isAssigning;
};

bool isAssigning(const AttributionRule& rule)
{
    const QList<RuleAction*> actions = rule.actions();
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
        std::vector<int> numbers;
        for (const RuleTrigger* trigger : rule->triggers())
            numbers.push_back(triggers.add(*trigger));
        prepared.append(
            {rule, rule->stableID(), rule->logic(), std::move(numbers), isAssigning(*rule)});
    }
    return prepared;
}

// How many triggers held when the rule passes; none when it does not.
std::optional<int> matchedTriggers(const PreparedRule& rule, const RunTriggers::Held& held)
{
    const auto count = std::count_if(rule.triggers.cbegin(), rule.triggers.cend(),
                                     [&](int trigger) { return held.holds(trigger); });
    if (rule.logic == RuleLogic::all)
        return count == qsizetype(rule.triggers.size()) ? std::optional<int>(int(count))
                                                        : std::nullopt;
    return count > 0 ? std::optional<int>(int(count)) : std::nullopt;
}

struct MatchingRule {
    const PreparedRule* rule;
    int matchedTriggers;
};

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
        const RuleExecution execution{newStableID(), rule, segment, m_now};
        m_modelContext.insert(triggerStepRow(execution, matching.matchedTriggers));
        int step = 1;
        const bool actionsSucceeded =
            applyActions(rule, segment, m_modelContext, m_now, m_notifications,
                         [&](const RuleAction& action, bool succeeded, const QString& detail) {
                             m_modelContext.insert(
                                 actionStepRow(execution, step, action.kind(), succeeded, detail));
                             ++step;
                         });
        const bool isAssigning = matching.rule->isAssigning;
        const bool succeeded =
            actionsSucceeded && (!isAssigning || segment.task() || segment.project());
        m_modelContext.insert(resultStepRow(execution, step, succeeded, isAssigning));
        return succeeded;
    }

    void countApplied(AttributionRule& rule)
    {
        rule.setMatchCount(rule.matchCount() + 1);
        rule.setLastAppliedAt(m_now);
    }

    void logTrackedTime(const ActivitySegment& segment)
    {
        IssueTask* task = segment.task();
        if (!task)
            return;
        const QString detail = segment.appName() + QStringLiteral(": ") +
                               TaskLogic::formatDuration(segment.durationMilliseconds() / 1000) +
                               QStringLiteral(" (regra automática)");
        m_modelContext.insert(std::make_unique<IssueEventLog>(
            IssueLogKind::trackedTime, LogActor::aiAttribution, detail, m_now, task));
    }

    const QDateTime& now() const { return m_now; }

private:
    Store::ModelContext& m_modelContext;
    const QDateTime m_now;
    RuleNotificationScheduler& m_notifications;
};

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
    for (const PreparedRule& rule : rules) {
        if (stored.contains(rule.stableID))
            continue;
        if (const std::optional<int> matched = matchedTriggers(rule, held))
            (rule.isAssigning ? assigning : side).append({&rule, *matched});
    }
    if (assigning.isEmpty() && side.isEmpty())
        return false;

    // The rules that applied now, none of which the stored set holds.
    StableIDSetText::IDs applied;
    const auto apply = [&](const MatchingRule& matching) {
        run.countApplied(*matching.rule->rule);
        applied.append(matching.rule->stableID);
    };
    for (const MatchingRule& matching : assigning) {
        if (run.execute(matching, segment)) {
            apply(matching);
            break;
        }
    }
    for (const MatchingRule& matching : side) {
        if (run.execute(matching, segment))
            apply(matching);
    }
    if (applied.isEmpty())
        return false;
    for (const QString& id : stored)
        applied.append(id);
    segment.setAppliedAttributionRuleIDsRawValue(
        StableIDSetText::encodeUnsorted(std::move(applied)));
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
    RunTriggers::Held held;
    int count = 0;
    for (ActivitySegment* segment : segments) {
        if (!isEligible(*segment))
            continue;
        triggers.heldBy(*segment, timeZone, held);
        if (applyToSegment(*segment, prepared, held, run))
            ++count;
    }
    return count;
}

} // namespace IssueCommands
