// What the Today timeline asks of the window that shows it: the routines its day lays out, the
// writes of a confirmed card move and of a routine card's answer, and the host's part of a
// dragged block's creation popover. The host outlives the board and never calls back into it.
// Each move answers whether it stored the change, so that the board can word a refusal: during
// a local-data deletion, or when nothing can take the change, the answer is false and nothing
// changed. Task and routine moves answer at once; a meeting's waits for its calendar. Tasks,
// routines and routine answers change through the window's write gate; the board writes none
// itself.
#pragma once

#include "Model/Routines/Routine.h"
#include "Model/Routines/RoutineResponseArchive.h"
#include "Timeline/Creation/TimelineCreationInputs.h"
#include "Timeline/RoutineTimelineAction.h"
#include "Timeline/TimelineInterval.h"
#include "Timeline/TimelineMarker.h"

#include <QFuture>
#include <QList>
#include <optional>

class TodayTimelineHost {
public:
    virtual ~TodayTimelineHost() = default;

    // Every routine the day may show, as stored at the call.
    virtual QList<Routine> routines() const = 0;

    // A task's card moved onto `interval`.
    virtual bool assignTask(const QString& taskID, const TimelineInterval& interval) = 0;
    // A routine's card moved onto `interval`, for today's occurrence only.
    virtual bool placeRoutineToday(const QString& routineID, const TimelineInterval& interval) = 0;
    // A meeting's card moved onto `interval`, in the calendar it comes from.
    virtual QFuture<bool> moveMeeting(const TimelineMarker& meeting,
                                      const TimelineInterval& interval) = 0;
    // A routine card was answered at `now`: the answer goes into the routine history and the
    // routine notifications are planned again. The history as stored; none when the answer was
    // refused or could not be kept, and then nothing changed.
    virtual std::optional<RoutineResponseArchive> answerRoutine(const RoutineTimelineAction& action,
                                                                const TimelineMarker& item,
                                                                const QDateTime& now) = 0;
    // The imported tasks planned or timed on `day`; none where no provider is.
    virtual QList<TimelineMarker> externalTaskMarkers(const QDate& day,
                                                      const QTimeZone& timeZone) const
    {
        Q_UNUSED(day);
        Q_UNUSED(timeZone);
        return {};
    }
    // An imported task's card moved onto `interval`: a local plan, nothing at the provider.
    virtual bool planExternalTask(const QString& id, const TimelineInterval& interval)
    {
        Q_UNUSED(id);
        Q_UNUSED(interval);
        return false;
    }

    // The writers, meeting calendars and coordinator of a dragged block's creation popover;
    // the board adds its open tasks, routines and time zone.
    virtual TimelineCreationInputs creationInputs() const = 0;
};
