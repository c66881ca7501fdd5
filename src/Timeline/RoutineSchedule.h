// On which days a routine occurs, and the markers of its occurrences on one day, at the times
// and lengths the response archive has moved them to. Occurrence ids are
// "ovvelmo.routine.configured.", the routine id with "." as "-", "." and the configured start
// in whole seconds since 1970.
#pragma once

#include "Model/Routines/Routine.h"
#include "Model/Routines/RoutineResponseArchive.h"
#include "Timeline/TimelineMarker.h"

#include <QHash>
#include <QList>

class TaskCalendar;

namespace RoutineSchedule {
bool occurs(const Routine& routine, const QDateTime& date, const TaskCalendar& calendar);
QString occurrenceID(const Routine& routine, const QDateTime& configuredStart);

// The archive's first record of each occurrence and its moved records by routine, in the
// archive's order, looked up at once for many days; it reads the archive it was made from,
// which must outlive it.
class ResponseIndex {
public:
    explicit ResponseIndex(const RoutineResponseArchive& archive);

    const RoutineNotificationRecord* record(const QString& occurrenceID) const;
    QList<const RoutineNotificationRecord*> moved(const QString& routineID) const;

private:
    QHash<QString, const RoutineNotificationRecord*> m_first;
    QHash<QString, QList<const RoutineNotificationRecord*>> m_moved;
};

QList<TimelineMarker> timelineItems(const QDateTime& day, const QList<Routine>& routines,
                                    const TaskCalendar& calendar,
                                    const RoutineResponseArchive& responseArchive);
QList<TimelineMarker> timelineItems(const QDateTime& day, const QList<Routine>& routines,
                                    const TaskCalendar& calendar, const ResponseIndex& responses);
} // namespace RoutineSchedule
