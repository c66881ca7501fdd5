// The rule run over tracked segments. For each eligible segment (nothing assigned, attributed
// by nobody or by a rule) the enabled rules not yet applied to it are matched; the assigning
// rules (with an assign or create-task action) are tried in order until one leaves the segment
// with a task or project, and every other matching rule runs too. Each execution leaves a
// trigger row, a row per action and a result row; a success counts on the rule and joins the
// segment's applied set, so a rule never runs twice on a segment. Nothing here saves.
#pragma once

#include <QDateTime>
#include <QList>
#include <QTimeZone>

class ActivitySegment;
class AttributionRule;
class RuleNotificationScheduler;
class RuleTrigger;
namespace Store {
class ModelContext;
}

namespace IssueCommands {

// Text fields compare the trimmed value (never an empty one) by contains or equals, letter
// case ignored; the time window takes the hour of the start in `timeZone`, both ends
// inclusive and over midnight when the start is later; the duration compares whole stored
// minutes by at least or at most.
bool evaluateTrigger(const RuleTrigger& trigger, const ActivitySegment& segment,
                     const QTimeZone& timeZone = QTimeZone::systemTimeZone());

// Segments in the order to process them, rules in the order to try them. Returns how many
// segments at least one rule applied to.
int applyAttributionRules(const QList<ActivitySegment*>& segments,
                          const QList<AttributionRule*>& rules, Store::ModelContext& modelContext,
                          const QDateTime& now, RuleNotificationScheduler& notifications,
                          const QTimeZone& timeZone = QTimeZone::systemTimeZone());

} // namespace IssueCommands
