// A Today timeline's host for tests that draw the timeline: it shows the routines a test sets
// in `routineList`, else those stored in the defaults it is given, read anew each time as the
// window's host does; it takes every task move and keeps the last, refuses the moves of
// routines, and those of meetings at once unless a test holds them in `heldMeetingMove`,
// records a routine card's answer in those defaults, and
// hands a dragged block's popover the inputs a test sets in `creation`.
#pragma once

#include "Model/Routines/RoutineStore.h"
#include "Tasks/TodayTimeline/RoutineTimelineResponses.h"
#include "Tasks/TodayTimeline/TodayTimelineHost.h"

#include <QPromise>
#include <memory>
#include <optional>
#include <utility>

namespace TestSupport {

class FakeTodayTimelineHost final : public TodayTimelineHost {
public:
    explicit FakeTodayTimelineHost(Platform::UserDefaults& defaults) : m_defaults(defaults) {}

    QList<Routine> routines() const override
    {
        return routineList ? *routineList : RoutineStore::all(m_defaults);
    }
    bool assignTask(const QString& taskID, const TimelineInterval& interval) override
    {
        assigned = std::pair{taskID, interval};
        return true;
    }
    bool placeRoutineToday(const QString&, const TimelineInterval&) override { return false; }
    QFuture<bool> moveMeeting(const TimelineMarker&, const TimelineInterval& interval) override
    {
        meetingMoves.append(interval);
        if (heldMeetingMove)
            return heldMeetingMove->future();
        return QtFuture::makeReadyFuture(false);
    }
    std::optional<RoutineResponseArchive> answerRoutine(const RoutineTimelineAction& action,
                                                        const TimelineMarker& item,
                                                        const QDateTime& now) override
    {
        return RoutineTimelineResponses::record(m_defaults, action, item, now);
    }
    TimelineCreationInputs creationInputs() const override { return creation; }

    std::optional<QList<Routine>> routineList;
    std::optional<std::pair<QString, TimelineInterval>> assigned;
    QList<TimelineInterval> meetingMoves;
    // When set, the meeting moves wait for the test to answer them through it.
    std::shared_ptr<QPromise<bool>> heldMeetingMove;
    TimelineCreationInputs creation;

private:
    Platform::UserDefaults& m_defaults;
};

} // namespace TestSupport
