// What a rule does to a segment it matched: its actions in order of position, each reported
// as a step with a success flag and a Portuguese detail, and the failure a rule is charged
// with when the user undoes the attribution it made. A failed action changes nothing and does
// not stop the next one; nothing here saves.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

class ActivitySegment;
class AttributionRule;
class RuleAction;
class RuleNotificationScheduler;
namespace Store {
class ModelContext;
}

namespace IssueCommands {

using RuleStepRecorder =
    std::function<void(const RuleAction& action, bool succeeded, const QString& detail)>;

// The rule's actions by position, the stored order among equal positions.
QList<RuleAction*> actionsInOrder(const AttributionRule& rule);

// Runs every action on the segment, by position (the stored order among equal positions), and
// reports each to `recordStep` after it ran. True when at least one succeeded; false for a
// rule without actions.
bool applyActions(const AttributionRule& rule, ActivitySegment& segment,
                  Store::ModelContext& modelContext, const QDateTime& now,
                  RuleNotificationScheduler& notifications,
                  const RuleStepRecorder& recordStep = {});
// The same with the actions already in order, for a run that applies one rule to many segments.
bool applyActions(const AttributionRule& rule, const QList<RuleAction*>& actionsInOrder,
                  ActivitySegment& segment, Store::ModelContext& modelContext, const QDateTime& now,
                  RuleNotificationScheduler& notifications,
                  const RuleStepRecorder& recordStep = {});

// Before the user reassigns or clears a segment a rule attributed: one more failure for the
// first of `rules` in the segment's applied set whose assign or create-task action made the
// segment's current attribution.
void recordRuleFailure(const ActivitySegment& segment, const QList<AttributionRule*>& rules);

} // namespace IssueCommands
