// What a drag on a day timeline puts there: a new task with a timed start, an existing task
// moved onto the interval, a new routine at that time, or a routine moved there for the day
// only or from that day on. Each answers whether it changed something and refuses during a
// local-account reset. A task block is saved at once and taken back when it cannot be; a
// routine change is stored with the routines, and the routine notifications are then planned
// again, except under isolation.
#pragma once

#include "Model/Routines/RoutineResponseArchive.h"
#include "Model/Routines/RoutineScheduleExceptionPlacement.h"
#include "Tasks/Planning/BusyInterval.h"
#include "Timeline/Creation/TimelineRoutinePlacementScope.h"
#include "Timeline/RoutineTimelineAction.h"
#include "Timeline/TimelineMarker.h"

#include <QList>
#include <functional>
#include <optional>

class ScreenHost;
class TaskCreation;
struct Routine;
namespace Platform {
class UserDefaults;
}

class TimelinePlacementActions {
public:
    // Longest accepted name of a routine made on the timeline.
    static constexpr int maximumRoutineNameLength = 40;

    struct Hooks {
        // The routine's occurrences on the interval's day that a today-only move shifts.
        std::function<QList<RoutineScheduleExceptionPlacement>(const Routine& routine,
                                                               const BusyInterval& interval)>
            dayPlacements;
        // Plans the routine notifications again; never called under isolation.
        std::function<void(const QList<Routine>& routines)> synchronizeRoutines;
    };

    TimelinePlacementActions(ScreenHost& state, TaskCreation& taskCreation,
                             Platform::UserDefaults& defaults, bool isIsolated, Hooks hooks = {});

    bool createTimelineTask(const QString& title, const BusyInterval& interval);
    bool assignTimelineTask(const QString& taskID, const BusyInterval& interval);
    bool createTimelineRoutine(const QString& name, const BusyInterval& interval);
    bool placeTimelineRoutine(const QString& routineID, const BusyInterval& interval,
                              TimelineRoutinePlacementScope scope);
    // A routine card's answer stored in the routine history through the gate, then the routine
    // notifications planned again; the history as stored, none when refused or not kept.
    std::optional<RoutineResponseArchive> answerTimelineRoutine(const RoutineTimelineAction& action,
                                                                const TimelineMarker& item,
                                                                const QDateTime& now);

private:
    // Plans the routine notifications again, later on the main thread, as after each routine
    // change here.
    void synchronizeTimelineRoutines();

    ScreenHost& m_state;
    TaskCreation& m_taskCreation;
    Platform::UserDefaults& m_defaults;
    bool m_isIsolated;
    Hooks m_hooks;
};
