/*
 * Works out when a queue of tasks runs around the ones already scheduled. queueStart picks the
 * instant the queue begins, busyIntervals turns scheduled tasks into occupied stretches, and
 * queueSlots walks the queued items with one moving cursor, pushing each item past the stretches
 * it would overlap. The functions keep no state between calls, so a result depends on the
 * arguments alone.
 */
#include "Timeline/TodayQueueTimeline.h"

#include "Model/Tasks/TaskCalendar.h"

#include <algorithm>

namespace {

constexpr qint64 queueDefaultSeconds = 1800;

// An estimate below 1 second counts as missing and becomes 1800 seconds, for busy stretches and
// queued items alike, so neither ends up with zero length.
qint64 queueDuration(qint64 estimateSeconds)
{
    return estimateSeconds < 1 ? queueDefaultSeconds : estimateSeconds;
}

void sortByStart(QList<TimelineInterval>& intervals)
{
    std::stable_sort(intervals.begin(), intervals.end(),
                     [](const auto& a, const auto& b) { return a.start < b.start; });
}

} // namespace

namespace TodayQueueTimeline {

QDateTime queueStart(const std::optional<QDateTime>& firstScheduledAt, const QDateTime& now,
                     const TaskCalendar& calendar)
{
    const QDateTime candidate =
        (firstScheduledAt && *firstScheduledAt > now ? *firstScheduledAt : now)
            .toTimeZone(calendar.timeZone());
    QDateTime minute = candidate;
    // Seconds are dropped first, then a partial 5 minutes goes up: 10:02 and 10:00:30 both give
    // 10:05, while exactly 10:05 stays. An invalid date falls back to the unrounded candidate.
    minute.setTime(QTime(candidate.time().hour(), candidate.time().minute()));
    if (!minute.isValid())
        minute = candidate;
    const int remainder = minute.time().minute() % 5;
    if (remainder == 0 && candidate == minute)
        return minute;
    const QDateTime rounded = minute.addSecs(qint64(5 - remainder) * 60);
    return rounded.isValid() ? rounded : candidate;
}

QList<TimelineInterval> busyIntervals(const QList<TodayQueueTaskSnapshot>& tasks,
                                      const QSet<QString>& excluding)
{
    QList<TimelineInterval> busy;
    for (const TodayQueueTaskSnapshot& task : tasks) {
        if (excluding.contains(task.id) || !task.scheduledAt)
            continue;
        busy.append(
            {*task.scheduledAt, task.scheduledAt->addSecs(queueDuration(task.estimateSeconds))});
    }
    sortByStart(busy);
    return busy;
}

QList<TodayQueueSlot> queueSlots(const QList<TodayQueueItem>& items, const QDateTime& start,
                                 const QList<TimelineInterval>& busy,
                                 const QHash<QString, QDateTime>& notBefore)
{
    QList<TimelineInterval> blocking;
    for (const TimelineInterval& interval : busy) {
        // An empty interval inside a slot would pass the overlap test below and push the cursor
        // for nothing, so it is left out.
        if (interval.end > interval.start)
            blocking.append(interval);
    }
    sortByStart(blocking);
    QList<TodayQueueSlot> result;
    QDateTime cursor = start;
    for (const TodayQueueItem& item : items) {
        // The limit moves the shared cursor, so items later in the queue also start after it and
        // the queue's order holds.
        if (const auto earliest = notBefore.constFind(item.id); earliest != notBefore.cend())
            cursor = std::max(cursor, *earliest);
        const qint64 duration = queueDuration(item.estimateSeconds);
        bool moved = true;
        while (moved) {
            moved = false;
            const QDateTime end = cursor.addSecs(duration);
            for (const TimelineInterval& interval : blocking) {
                // Touching ends do not overlap. A 30-minute item at 9:00 with 9:15 to 10:00 busy
                // moves to 10:00, and the scan restarts because the new position may hit another
                // interval. Each move passes one interval's end for good, so the loop ends.
                if (interval.end > cursor && interval.start < end) {
                    cursor = std::max(cursor, interval.end);
                    moved = true;
                    break;
                }
            }
        }
        result.append({item.id, cursor, cursor.addSecs(duration)});
        cursor = result.last().end;
    }
    return result;
}

} // namespace TodayQueueTimeline
