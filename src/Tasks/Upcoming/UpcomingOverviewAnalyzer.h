// Turns a snapshot into the report the overview shows: narrated by the on-device model, as the
// skill "upcomingOverview" within 25 seconds, when the data is complete and at least three
// items fall inside the horizon; written by the fixed rules in every other case, and whenever
// the model is off, unavailable, too slow or answers outside the bounds. Never fails.
#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Tasks/Upcoming/UpcomingOverview.h"

#include <QFuture>
#include <chrono>

class TaskCalendar;
namespace Assistant {
class VelmoSkillControl;
}
namespace Platform {
class LanguageModel;
}

namespace UpcomingOverviewAnalyzer {

inline constexpr std::chrono::milliseconds timeLimit{25000};

UpcomingOverviewReport deterministicReport(const UpcomingOverviewSnapshot& snapshot);
QFuture<UpcomingOverviewReport> analyze(const UpcomingOverviewSnapshot& snapshot,
                                        const TaskCalendar& calendar,
                                        Platform::LanguageModel& model,
                                        Assistant::VelmoSkillControl& control,
                                        Platform::CancellationToken caller = {});

} // namespace UpcomingOverviewAnalyzer
