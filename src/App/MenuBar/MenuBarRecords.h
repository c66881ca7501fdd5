// The store queries that the status-bar label and panel read, each in the order they rely on,
// and the two settings flags that decide the tracking state.
#pragma once

#include "DesignSystem/Rules/TrackingControlPresentation.h"

#include <QList>
#include <optional>

class ActiveTaskSession;
class ActivitySegment;
class AppSettings;
class IssueTask;
namespace Store {
class ModelContext;
}

namespace MenuBarRecords {

// The settings record: the oldest one, since only the first created counts. Null when none.
AppSettings* settingsRecord(Store::ModelContext& modelContext);
std::optional<DesignSystem::TrackingSettings> trackingSettings(const AppSettings* settings);
// Every running timer, the one that started first leading.
QList<ActiveTaskSession*> activeSessions(Store::ModelContext& modelContext);
// Every task, newest first.
QList<IssueTask*> tasks(Store::ModelContext& modelContext);
// Every tracked interval, latest start first.
QList<ActivitySegment*> activitySegments(Store::ModelContext& modelContext);

} // namespace MenuBarRecords
