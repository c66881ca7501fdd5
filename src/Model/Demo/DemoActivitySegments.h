// The sample's tracked activity: six recent segments in the two hours before the given
// instant, and the history of three segments one, two and seven days before it.
#pragma once

#include "Model/Activity/ActivitySegment.h"

#include <QDateTime>
#include <memory>
#include <vector>

namespace Platform {
class Clock;
}

class IssueTask;
class Project;

namespace DemoActivitySegments {

// The tasks and the project the sample's segments are attributed to.
struct Targets {
    IssueTask* planningTask = nullptr;
    IssueTask* modelsTask = nullptr;
    Project* mainProject = nullptr;
};

// Each segment's creation and update stamps are two successive readings of `clock`.
// A meeting, the code editor and four browser pages; three of the pages are unassigned.
std::vector<std::unique_ptr<ActivitySegment>>
makeRecent(const QDateTime& now, const Targets& targets, const Platform::Clock& clock);
// The editor's dashboard a day back, the code-hosting page two days back and the editor's
// activity screen a week back, all attributed to `modelsTask`.
std::vector<std::unique_ptr<ActivitySegment>>
makeHistory(const QDateTime& now, const Targets& targets, const Platform::Clock& clock);

} // namespace DemoActivitySegments
