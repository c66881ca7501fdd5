#include "App/MenuBar/MenuBarRecords.h"

#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Store/ModelContext.h"

namespace MenuBarRecords {

AppSettings* settingsRecord(Store::ModelContext& modelContext)
{
    Store::FetchDescriptor<AppSettings> oldestFirst;
    oldestFirst.sortBy = {{QStringLiteral("createdAt"), true}};
    const auto records = modelContext.fetch(oldestFirst);
    return records.isEmpty() ? nullptr : records.first();
}

std::optional<DesignSystem::TrackingSettings> trackingSettings(const AppSettings* settings)
{
    if (!settings)
        return std::nullopt;
    return DesignSystem::TrackingSettings{settings->trackingEnabled(),
                                          settings->privateModeEnabled()};
}

QList<ActiveTaskSession*> activeSessions(Store::ModelContext& modelContext)
{
    Store::FetchDescriptor<ActiveTaskSession> earliestFirst;
    earliestFirst.sortBy = {{QStringLiteral("startedAt"), true}};
    return modelContext.fetch(earliestFirst);
}

QList<IssueTask*> tasks(Store::ModelContext& modelContext)
{
    Store::FetchDescriptor<IssueTask> newestFirst;
    newestFirst.sortBy = {{QStringLiteral("createdAt"), false}};
    return modelContext.fetch(newestFirst);
}

QList<ActivitySegment*> activitySegments(Store::ModelContext& modelContext)
{
    Store::FetchDescriptor<ActivitySegment> latestFirst;
    latestFirst.sortBy = {{QStringLiteral("startedAt"), false}};
    return modelContext.fetch(latestFirst);
}

} // namespace MenuBarRecords
