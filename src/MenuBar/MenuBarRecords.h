// The store queries that the status-bar label and panel read, each in the order they rely on,
// and the two settings flags that decide the tracking state.
#pragma once

#include "Activity/DailyTrackedTime.h"
#include "DesignSystem/Rules/TrackingControlPresentation.h"
#include "Model/Tasks/TaskCalendar.h"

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
// The tracked intervals that can count towards the day `day`, latest start first: those that
// start before it ends and either end after it begins or are still open, so one that began
// before midnight still counts. The store answers both conditions, so older days stay unread.
QList<ActivitySegment*> activitySegments(Store::ModelContext& modelContext,
                                         const TaskCalendar::Day& day);
// Starts reading those segments on a worker, for the first `activitySegments` of `day` to take;
// the worker also works out the spans that count of them.
void prefetchActivitySegments(Store::ModelContext& modelContext, const TaskCalendar::Day& day);
// Those spans, in the order of their starts, once the worker is done, leaving the segments for
// `activitySegments`; none when no such read is left or it may be out of date.
std::optional<std::vector<DailyTrackedTime::Span>>
prefetchedCountedSpans(Store::ModelContext& modelContext, const TaskCalendar::Day& day);
// Whether that query would answer with the segment, judged on its values in memory, so a list
// of the day can follow saved changes without asking the store again.
bool countsTowards(const ActivitySegment& segment, const TaskCalendar::Day& day);

} // namespace MenuBarRecords
