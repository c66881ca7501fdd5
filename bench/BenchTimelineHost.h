// The Today timeline's host in a benchmark, which measures the timeline and not its writes: it
// shows the routines stored in the defaults it is given, read anew each time as the window's
// host does, unless `shownRoutines` is set, and refuses every move and routine answer.
#pragma once

#include "Model/Routines/RoutineStore.h"
#include "Tasks/TodayTimeline/TodayTimelineHost.h"

#include <optional>

class BenchTimelineHost final : public TodayTimelineHost {
public:
    explicit BenchTimelineHost(Platform::UserDefaults& defaults) : m_defaults(defaults) {}

    QList<Routine> routines() const override
    {
        return shownRoutines ? *shownRoutines : RoutineStore::all(m_defaults);
    }
    bool assignTask(const QString&, const TimelineInterval&) override { return false; }
    bool placeRoutineToday(const QString&, const TimelineInterval&) override { return false; }
    QFuture<bool> moveMeeting(const TimelineMarker&, const TimelineInterval&) override
    {
        return QtFuture::makeReadyFuture(false);
    }
    std::optional<RoutineResponseArchive>
    answerRoutine(const RoutineTimelineAction&, const TimelineMarker&, const QDateTime&) override
    {
        return std::nullopt;
    }
    TimelineCreationInputs creationInputs() const override { return {}; }

    std::optional<QList<Routine>> shownRoutines;

private:
    Platform::UserDefaults& m_defaults;
};
