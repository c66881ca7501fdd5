// The window's host of its Today timeline: the stored routines, the placements of tasks and
// routines through the window's timeline placements (and so its write gate), and the meeting
// save, destinations and coordinator of a block's creation popover, and the move of a meeting's
// card in its calendar, and the imported Jira and Asana tasks: their cards, their local plans
// and their place in a block's popover. A QObject only to be owned by the screen it serves, so
// it stays as long as the board that reads routines through it. The routines are decoded once
// and kept until their stored value changes.
#pragma once

#include "Tasks/TodayTimeline/TodayTimelineHost.h"

#include <QObject>
#include <QUuid>
#include <optional>

class ExternalTaskSurfaceStore;
class TimelineMeetingActions;
class TimelineMeetingSubmissionCoordinator;
class TimelinePlacementActions;
namespace Platform {
class UserDefaults;
}

class TodayTimelineWindowHost final : public QObject, public TodayTimelineHost {
public:
    // `meetingSubmission` is the process's coordinator of meetings saved from a timeline and
    // `meetingPresenterID` this window's registration with it; none without a coordinator.
    TodayTimelineWindowHost(TimelinePlacementActions& placements,
                            const TimelineMeetingActions& meetings,
                            TimelineMeetingSubmissionCoordinator* meetingSubmission,
                            const QUuid& meetingPresenterID, Platform::UserDefaults& defaults,
                            ExternalTaskSurfaceStore* externalTasks = nullptr);

    QList<Routine> routines() const override;
    bool assignTask(const QString& taskID, const TimelineInterval& interval) override;
    bool placeRoutineToday(const QString& routineID, const TimelineInterval& interval) override;
    QFuture<bool> moveMeeting(const TimelineMarker& meeting,
                              const TimelineInterval& interval) override;
    std::optional<RoutineResponseArchive> answerRoutine(const RoutineTimelineAction& action,
                                                        const TimelineMarker& item,
                                                        const QDateTime& now) override;
    QList<TimelineMarker> externalTaskMarkers(const QDate& day,
                                              const QTimeZone& timeZone) const override;
    bool planExternalTask(const QString& id, const TimelineInterval& interval) override;
    TimelineCreationInputs creationInputs() const override;

private:
    TimelinePlacementActions& m_placements;
    const TimelineMeetingActions& m_meetings;
    TimelineMeetingSubmissionCoordinator* m_meetingSubmission;
    QUuid m_meetingPresenterID;
    Platform::UserDefaults& m_defaults;
    ExternalTaskSurfaceStore* m_externalTasks;
    mutable std::optional<QList<Routine>> m_routines;
};
