/*
 * Turns an ordered task list into time slots with a single cursor that moves only forward: each
 * task starts at the first gap long enough for it, and its end becomes the cursor for the next.
 * The placed slots join the busy list as well, so the gap search sees meals and earlier tasks
 * alike. Both lists arrive by value, which leaves the caller's copies unsorted and unextended.
 */
#include "Tasks/Planning/DayPlanner.h"

#include "Tasks/Planning/TaskDurations.h"

#include <algorithm>

namespace DayPlanner {

namespace {

void sortByStart(QList<BusyInterval>& busy)
{
    std::stable_sort(busy.begin(), busy.end(), [](const BusyInterval& a, const BusyInterval& b) {
        return a.start < b.start;
    });
}

// The cursor moved past every interval the slot would overlap, rescanning after each move.
QDateTime firstFreeStart(QDateTime cursor, qint64 seconds, const QList<BusyInterval>& busy)
{
    bool moved = true;
    while (moved) {
        moved = false;
        for (const BusyInterval& interval : busy) {
            // Strict comparisons let a slot touch an interval. With busy time 9:30 to 10:00 and
            // 1800 s wanted, a cursor at 9:10 jumps to 10:00, while one at 9:00 stays.
            if (interval.end > cursor && interval.start < cursor.addSecs(seconds)) {
                cursor = interval.end;
                moved = true;
                break;
            }
        }
    }
    return cursor;
}

} // namespace

QList<PlannedSlot> plan(QList<PlannerTask> tasks, QList<BusyInterval> busy,
                        const QDateTime& workdayStart, const QDateTime& workdayEnd,
                        const QDateTime& now, bool preserveOrder)
{
    if (!preserveOrder)
        std::stable_sort(tasks.begin(), tasks.end(),
                         [](const PlannerTask& a, const PlannerTask& b) {
                             if (a.priorityWeight != b.priorityWeight)
                                 return a.priorityWeight > b.priorityWeight;
                             return a.estimateSeconds > b.estimateSeconds;
                         });
    sortByStart(busy);
    QDateTime cursor = std::max(workdayStart, now);
    QList<PlannedSlot> planned;
    for (const PlannerTask& task : tasks) {
        const qint64 seconds =
            task.estimateSeconds > 0 ? task.estimateSeconds : TaskDurations::defaultWorkingSeconds;
        cursor = firstFreeStart(cursor, seconds, busy);
        const QDateTime end = cursor.addSecs(seconds);
        // Planning stops here even if a shorter task further down would still fit.
        if (end > workdayEnd)
            break;
        planned.append({task.id, cursor, end});
        busy.append({cursor, end});
        sortByStart(busy);
        cursor = end;
    }
    return planned;
}

} // namespace DayPlanner
