// The sample's automation rule with its triggers and actions, the two corrections of
// recent segments and the day's three wellness check-ins.
#pragma once

#include "Model/Activity/ActivitySegment.h"
#include "Model/Projects/Project.h"
#include "Model/Routines/WellnessCheckIn.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleTrigger.h"
#include "Model/Tasks/IssueTask.h"

#include <QDateTime>
#include <memory>
#include <vector>

namespace Platform {
class Clock;
}

namespace DemoAttribution {

// "Docs de privacidade", which owns its two triggers and two actions.
struct Rule {
    std::unique_ptr<AttributionRule> rule;
    std::vector<std::unique_ptr<RuleTrigger>> triggers;
    std::vector<std::unique_ptr<RuleAction>> actions;
};

// Its actions assign segments to `privacyTask` in `privacyProject` and accept them. The rule's
// own stamps come from `clock`.
Rule makeRule(const QDateTime& now, IssueTask* privacyTask, Project* privacyProject,
              const Platform::Clock& clock);
// Manual assignments of two segments to `task` in `project`; the segments stay as they are.
std::vector<std::unique_ptr<AttributionCorrection>>
makeCorrections(const QDateTime& now, ActivitySegment* first, ActivitySegment* second,
                IssueTask* task, Project* project);
// A pause with a note, a drink of water and lunch, stamped by `clock`.
std::vector<std::unique_ptr<WellnessCheckIn>> makeCheckIns(const QDateTime& now,
                                                           const Platform::Clock& clock);

} // namespace DemoAttribution
