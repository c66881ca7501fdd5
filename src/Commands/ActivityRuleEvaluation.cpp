#include "Commands/ActivityRuleEvaluation.h"

#include "Commands/RuleActions.h"
#include "Commands/RuleExecutionAudit.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/StableID.h"
#include "Model/Common/StableIDSetText.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/DurationTriggerValue.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleExecutionEvent.h"
#include "Model/Rules/RuleTrigger.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Store/ModelContext.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace IssueCommands {

namespace {

// The text in lower case when it is ASCII alone. Qt's case folding turns an ASCII letter into
// its lower case and leaves the rest of ASCII as it is, so two ASCII texts match ignoring case
// exactly when these match, and comparing them so, as bytes, is many times faster than folding
// each character of every segment's text for every trigger. Any other text is left to Qt.
std::optional<std::string> asciiLowered(const QString& text)
{
    std::string lowered(size_t(text.size()), '\0');
    char* out = lowered.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return std::nullopt;
        *out++ = char(u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u);
    }
    return lowered;
}

// A trigger read once per run: its value trimmed, its minutes parsed, its hours clamped.
struct PreparedTrigger {
    AttributionRuleField field;
    MatchOperator matchOperator;
    QString text;
    std::optional<qint64> minutes;
    int startHour;
    int endHour;
    std::optional<std::string> loweredText; // when the text is ASCII
    // A character whose case fold lies outside ASCII matches no character of an ASCII text.
    bool foldsOutsideAscii;
};

struct PreparedRule {
    AttributionRule* rule;
    QString stableID;
    RuleLogic logic;
    QList<PreparedTrigger> triggers;
    bool isAssigning;
};

bool foldsOutsideAscii(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.toCaseFolded().unicode() >= 0x80; });
}

PreparedTrigger prepare(const RuleTrigger& trigger)
{
    const auto hour = [](qint64 h) { return int(std::clamp<qint64>(h, 0, 23)); };
    const QString text = trigger.value().trimmed();
    return {trigger.field(),
            trigger.matchOperator(),
            text,
            durationTriggerMinutes(trigger.value()),
            hour(trigger.startHour()),
            hour(trigger.endHour()),
            asciiLowered(text),
            foldsOutsideAscii(text)};
}

bool isAssigning(const AttributionRule& rule)
{
    const QList<RuleAction*> actions = rule.actions();
    return std::any_of(actions.cbegin(), actions.cend(), [](const RuleAction* action) {
        return action->kind() == RuleActionKind::assign ||
               action->kind() == RuleActionKind::createTask;
    });
}

QList<PreparedRule> prepareEnabled(const QList<AttributionRule*>& rules)
{
    QList<PreparedRule> prepared;
    for (AttributionRule* rule : rules) {
        if (!rule->isEnabled())
            continue;
        QList<PreparedTrigger> triggers;
        for (const RuleTrigger* trigger : rule->triggers())
            triggers.append(prepare(*trigger));
        prepared.append({rule, rule->stableID(), rule->logic(), triggers, isAssigning(*rule)});
    }
    return prepared;
}

// The segment as the triggers read it; the hour is worked out on first use.
class SegmentReading {
public:
    SegmentReading(const ActivitySegment& segment, const QTimeZone& timeZone)
        : m_segment(segment), m_timeZone(timeZone)
    {
    }

    QString text(AttributionRuleField field) const
    {
        switch (field) {
        case AttributionRuleField::appName:
            return m_segment.appName();
        case AttributionRuleField::bundleID:
            return m_segment.appBundleId();
        case AttributionRuleField::windowTitle:
            return m_segment.windowTitleSanitized();
        case AttributionRuleField::domain:
            return m_segment.domain().value_or(QString());
        case AttributionRuleField::path:
            return m_segment.pathSanitized().value_or(QString());
        case AttributionRuleField::browserProfile:
            return m_segment.browserProfileName().value_or(QString());
        default:
            return {};
        }
    }
    int startHour() const
    {
        if (m_hour < 0)
            m_hour = m_segment.startedAt().toTimeZone(m_timeZone).time().hour();
        return m_hour;
    }
    qint64 wholeMinutes() const { return m_segment.durationMilliseconds() / 60000; }
    // The field's text in lower case when it is ASCII alone, worked out on first use.
    const std::optional<std::string>& loweredText(AttributionRuleField field) const
    {
        auto& lowered = m_lowered[size_t(field)];
        if (!lowered)
            lowered = asciiLowered(text(field));
        return *lowered;
    }

private:
    const ActivitySegment& m_segment;
    const QTimeZone& m_timeZone;
    mutable int m_hour = -1;
    // Per field: not yet worked out, or the lowered text (none when it is not ASCII).
    mutable std::array<std::optional<std::optional<std::string>>, 8> m_lowered;
};

bool holds(const PreparedTrigger& trigger, const SegmentReading& segment)
{
    switch (trigger.field) {
    case AttributionRuleField::timeWindow: {
        const int hour = segment.startHour();
        if (trigger.startHour <= trigger.endHour)
            return trigger.startHour <= hour && hour <= trigger.endHour;
        return hour >= trigger.startHour || hour <= trigger.endHour;
    }
    case AttributionRuleField::duration:
        if (!trigger.minutes)
            return false;
        if (trigger.matchOperator == MatchOperator::atLeast)
            return segment.wholeMinutes() >= *trigger.minutes;
        if (trigger.matchOperator == MatchOperator::atMost)
            return segment.wholeMinutes() <= *trigger.minutes;
        return false;
    default:
        if (trigger.text.isEmpty())
            return false;
        if (trigger.loweredText || trigger.foldsOutsideAscii) {
            if (const auto& lowered = segment.loweredText(trigger.field)) {
                if (!trigger.loweredText)
                    return false;
                if (trigger.matchOperator == MatchOperator::contains)
                    return lowered->find(*trigger.loweredText) != std::string::npos;
                if (trigger.matchOperator == MatchOperator::equals)
                    return *lowered == *trigger.loweredText;
                return false;
            }
        }
        if (trigger.matchOperator == MatchOperator::contains)
            return segment.text(trigger.field).contains(trigger.text, Qt::CaseInsensitive);
        if (trigger.matchOperator == MatchOperator::equals)
            return segment.text(trigger.field).compare(trigger.text, Qt::CaseInsensitive) == 0;
        return false;
    }
}

// How many triggers held when the rule passes; none when it does not.
std::optional<int> matchedTriggers(const PreparedRule& rule, const SegmentReading& segment)
{
    if (rule.logic == RuleLogic::all) {
        for (const PreparedTrigger& trigger : rule.triggers) {
            if (!holds(trigger, segment))
                return std::nullopt;
        }
        return int(rule.triggers.size());
    }
    const auto held = std::count_if(rule.triggers.cbegin(), rule.triggers.cend(),
                                    [&](const PreparedTrigger& t) { return holds(t, segment); });
    return held > 0 ? std::optional<int>(int(held)) : std::nullopt;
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
                    const QTimeZone& timeZone, RuleRun& run)
{
    const QSet<QString> stored = segment.appliedAttributionRuleIDs();
    const SegmentReading reading(segment, timeZone);
    // On the stack: a segment matches a few rules, and a run visits every segment.
    QVarLengthArray<MatchingRule, 16> assigning;
    QVarLengthArray<MatchingRule, 16> side;
    for (const PreparedRule& rule : rules) {
        if (stored.contains(rule.stableID))
            continue;
        if (const std::optional<int> matched = matchedTriggers(rule, reading))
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

bool evaluateTrigger(const RuleTrigger& trigger, const ActivitySegment& segment,
                     const QTimeZone& timeZone)
{
    return holds(prepare(trigger), SegmentReading(segment, timeZone));
}

int applyAttributionRules(const QList<ActivitySegment*>& segments,
                          const QList<AttributionRule*>& rules, Store::ModelContext& modelContext,
                          const QDateTime& now, RuleNotificationScheduler& notifications,
                          const QTimeZone& timeZone)
{
    const QList<PreparedRule> prepared = prepareEnabled(rules);
    RuleRun run(modelContext, now, notifications);
    int count = 0;
    for (ActivitySegment* segment : segments) {
        if (isEligible(*segment) && applyToSegment(*segment, prepared, timeZone, run))
            ++count;
    }
    return count;
}

} // namespace IssueCommands
