/*
 * Produces the overview's report by one of two routes. A snapshot that is incomplete or has too
 * few items is answered at once by the fixed rules; otherwise the model runs under the skill
 * control, and its answer is wrapped with the same snapshot. An absent or cancelled answer leads
 * back to the fixed rules.
 */
#include "Tasks/Upcoming/UpcomingOverviewAnalyzer.h"

#include "Assistant/VelmoSkillControl.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/Result.h"
#include "Tasks/Upcoming/CoreAIUpcomingOverview.h"
#include "Tasks/Upcoming/UpcomingOverviewLogic.h"

namespace UpcomingOverviewAnalyzer {

UpcomingOverviewReport deterministicReport(const UpcomingOverviewSnapshot& snapshot)
{
    return {QUuid::createUuid(), snapshot, UpcomingOverviewLogic::deterministicSummary(snapshot),
            UpcomingOverviewLogic::deterministicSuggestions(snapshot), false};
}

QFuture<UpcomingOverviewReport> analyze(const UpcomingOverviewSnapshot& snapshot,
                                        const TaskCalendar& calendar,
                                        Platform::LanguageModel& model,
                                        Assistant::VelmoSkillControl& control,
                                        Platform::CancellationToken caller)
{
    if (!snapshot.calendarDataComplete || snapshot.scheduledItemCount < 3)
        return QtFuture::makeReadyFuture(deterministicReport(snapshot));
    // The snapshot and calendar are copied into the operation, but the model is held by reference,
    // so it must outlive the run.
    Assistant::VelmoSkillOperation<UpcomingOverviewAIResult> operation =
        [snapshot, calendar, &model](Platform::CancellationToken token) {
            return CoreAIUpcomingOverview::analyze(snapshot, calendar, model, std::move(token));
        };
    return control
        .run<UpcomingOverviewAIResult>(Assistant::VelmoSkill::upcomingOverview, std::nullopt,
                                       timeLimit, std::move(operation), std::move(caller))
        .then([snapshot](const std::optional<UpcomingOverviewAIResult>& narrated) {
            // An empty result and a cancelled future arrive by different paths, so both this check
            // and onCanceled are needed to give the caller a report.
            if (!narrated)
                return deterministicReport(snapshot);
            return UpcomingOverviewReport{QUuid::createUuid(), snapshot, narrated->summary,
                                          narrated->suggestions, true};
        })
        .onCanceled([snapshot] { return deterministicReport(snapshot); });
}

} // namespace UpcomingOverviewAnalyzer
