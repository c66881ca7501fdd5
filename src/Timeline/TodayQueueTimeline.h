// The time arithmetic of the today queue: where it starts (now or the first scheduled task,
// up to the next 5-minute mark), which stretches are busy, and one slot per queued task laid
// back to back around them.
#pragma once

#include "Timeline/TimelineInterval.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

class TaskCalendar;

struct TodayQueueTaskSnapshot {
    QString id;
    std::optional<QDateTime> scheduledAt;
    qint64 estimateSeconds = 0;
};

struct TodayQueueItem {
    QString id;
    qint64 estimateSeconds = 0;
};

struct TodayQueueSlot {
    QString id;
    QDateTime start;
    QDateTime end;

    bool operator==(const TodayQueueSlot&) const = default;
};

namespace TodayQueueTimeline {
QDateTime queueStart(const std::optional<QDateTime>& firstScheduledAt, const QDateTime& now,
                     const TaskCalendar& calendar);
QList<TimelineInterval> busyIntervals(const QList<TodayQueueTaskSnapshot>& tasks,
                                      const QSet<QString>& excluding);
QList<TodayQueueSlot> queueSlots(const QList<TodayQueueItem>& items, const QDateTime& start,
                                 const QList<TimelineInterval>& busy,
                                 const QHash<QString, QDateTime>& notBefore);
} // namespace TodayQueueTimeline
