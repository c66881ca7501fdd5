// The audit rows one execution of a rule on a segment leaves: a row for the triggers that
// held, one per action, and one for the result. Every row of an execution shares its ID, the
// rule's stable ID and the segment's app; rows after the first are dated a millisecond per
// step later, so that they sort by time as they do by position.
#pragma once

#include "Model/Rules/RuleActionKind.h"

#include <QDateTime>
#include <QString>
#include <memory>

class ActivitySegment;
class AttributionRule;
class RuleExecutionEvent;

namespace IssueCommands {

struct RuleExecution {
    QString executionID;
    const AttributionRule& rule;
    const ActivitySegment& segment;
    QDateTime runAt;
};

std::unique_ptr<RuleExecutionEvent> triggerStepRow(const RuleExecution& execution,
                                                   int matchedTriggers);
std::unique_ptr<RuleExecutionEvent> actionStepRow(const RuleExecution& execution, int step,
                                                  RuleActionKind kind, bool succeeded,
                                                  const QString& detail);
// The failure text tells a rule that should have given the segment a destination from one
// whose actions all failed.
std::unique_ptr<RuleExecutionEvent> resultStepRow(const RuleExecution& execution, int step,
                                                  bool succeeded, bool isAssigningRule);

} // namespace IssueCommands
