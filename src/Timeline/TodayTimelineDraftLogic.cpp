/*
 * Turns a drag between two dates into an interval on a 15-minute grid. Both dates become
 * millisecond offsets from the window's start, are snapped and ordered by the drag's direction,
 * then are clamped and widened to the minimum length before they turn back into dates. The
 * window's end must not lie before its start, since std::clamp needs ordered bounds.
 */
#include "Timeline/TodayTimelineDraftLogic.h"

#include <algorithm>
#include <cmath>

namespace {

// Milliseconds from the window's start, clamped into the window.
qint64 offsetInto(const QDateTime& date, const TimelineInterval& window)
{
    return std::clamp(window.start.msecsTo(date), qint64(0), window.start.msecsTo(window.end));
}

// With a grid of 900000 ms, an offset of 1000000 gives 900000 going down and 1800000 going up. The
// cap can cut the result to a value off the grid when the window's length is no multiple of it.
qint64 snapped(qint64 offsetMs, bool up, qint64 capMs)
{
    const qint64 grid = TodayTimelineDraftLogic::gridSeconds * 1000;
    const qint64 steps = up ? (offsetMs + grid - 1) / grid : offsetMs / grid;
    return std::min(steps * grid, capMs);
}

} // namespace

namespace TodayTimelineDraftLogic {

TimelineInterval interval(const QDateTime& anchor, const QDateTime& current,
                          const TimelineInterval& window, bool draggingDown)
{
    const qint64 hi = window.start.msecsTo(window.end);
    const qint64 grid = gridSeconds * 1000;
    const qint64 a = snapped(offsetInto(anchor, window), false, hi);
    qint64 start = 0;
    qint64 end = 0;
    // The anchor is rounded down in both directions. From an anchor of 10:20 in a window starting
    // at midnight, a drag down to 10:50 gives 10:15 to 11:00 and a drag up to 9:50 gives 9:45 to
    // 10:15.
    if (draggingDown) {
        start = a;
        end = std::max(a + grid, snapped(offsetInto(current, window), true, hi));
    } else {
        start = snapped(offsetInto(current, window), false, hi);
        end = std::max(start + grid, a);
    }
    start = std::clamp(start, qint64(0), hi);
    end = std::clamp(end, qint64(0), hi);
    const qint64 minimum = std::max(qint64(0), std::min(grid, hi));
    // Near the window's end there is no room to grow later, so the second step pulls the start
    // back: an anchor on the end of a 24-hour window gives its last 15 minutes. A window shorter
    // than the grid is returned whole.
    if (end - start < minimum)
        end = std::min(start + minimum, hi);
    if (end - start < minimum)
        start = std::max(end - minimum, qint64(0));
    return {window.start.addMSecs(start), window.start.addMSecs(end)};
}

} // namespace TodayTimelineDraftLogic
