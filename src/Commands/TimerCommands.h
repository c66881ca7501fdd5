// The manual timer and the tracking switches of the write layer. At most one timer runs: a
// start ends the others first. A stop books the time on the task with a history entry and,
// while tracking is on, keeps the timed span as an accepted manual activity segment.
// Refusals are silent; nothing here saves.
#pragma once

#include <QDateTime>
#include <QList>

class ActiveTaskSession;
class ActivitySegment;
class AppSettings;
class IssueTask;
namespace Store {
class ModelContext;
}

namespace IssueCommands {

// None, changing nothing, for a completed or operationally blocked task. The first of
// `activeSessions` when it already times this task. Otherwise stops every listed session,
// starts one for the task (with its project), plans the task at `now` without a duration
// and sets it in progress.
ActiveTaskSession* startManualTimer(IssueTask& task,
                                    const QList<ActiveTaskSession*>& activeSessions,
                                    Store::ModelContext& modelContext, bool trackingEnabled,
                                    const QDateTime& now);

// Always deletes the session. Under a millisecond (a start after `now` included) nothing else
// happens. Otherwise the whole seconds go to the task with a "manualTime" entry, and with
// tracking on the span becomes a segment, which is returned.
ActivitySegment* stopManualTimer(ActiveTaskSession& session, Store::ModelContext& modelContext,
                                 bool trackingEnabled, const QDateTime& now);

// Each sets its switch and stamps updatedAt, even when the switch already had that value.
void pauseTracking(AppSettings& settings, const QDateTime& now);
void resumeTracking(AppSettings& settings, const QDateTime& now);
void setPrivateMode(AppSettings& settings, bool isEnabled, const QDateTime& now);

} // namespace IssueCommands
