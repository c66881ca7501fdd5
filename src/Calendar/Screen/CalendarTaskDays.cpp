/*
 * Keeps the tasks in their given order beside an index of display instants and positions, sorted
 * by instant. A span query finds its slice of the index by two binary searches, then maps the
 * positions back to tasks.
 */
#include "Calendar/Screen/CalendarTaskDays.h"

#include "Calendar/Screen/CalendarTaskPlacementLogic.h"

#include <algorithm>

CalendarTaskDays::CalendarTaskDays(const Tasks& tasks, const TaskCalendar& calendar)
    : m_tasks(tasks)
{
    m_placed.reserve(size_t(tasks.size()));
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        // Tasks without a valid display date stay in m_tasks but get no index entry, so no span
        // finds them.
        const auto date = CalendarTaskPlacementLogic::displayDate(*tasks[i], calendar);
        if (date && date->isValid())
            m_placed.push_back({date->toMSecsSinceEpoch(), i});
    }
    std::stable_sort(m_placed.begin(), m_placed.end(),
                     [](const Placed& a, const Placed& b) { return a.displayMs < b.displayMs; });
}

std::pair<std::vector<CalendarTaskDays::Placed>::const_iterator,
          std::vector<CalendarTaskDays::Placed>::const_iterator>
CalendarTaskDays::range(const TaskCalendar::Day& span) const
{
    // Both bounds use "not before", so the span is half open: a task exactly at startMs is in, one
    // exactly at endMs belongs to the next span.
    const auto from = std::lower_bound(
        m_placed.begin(), m_placed.end(), span.startMs,
        [](const Placed& placed, qint64 ms) { return placed.displayMs < ms; });
    const auto to =
        std::lower_bound(from, m_placed.end(), span.endMs,
                         [](const Placed& placed, qint64 ms) { return placed.displayMs < ms; });
    return {from, to};
}

CalendarTaskDays::Tasks CalendarTaskDays::within(const TaskCalendar::Day& span) const
{
    const auto [from, to] = range(span);
    std::vector<qsizetype> positions;
    positions.reserve(size_t(to - from));
    for (auto placed = from; placed != to; ++placed)
        positions.push_back(placed->position);
    // The slice is in time order; sorting the positions restores the given order, so positions 4,
    // 1, 3 come out as 1, 3, 4.
    std::sort(positions.begin(), positions.end());
    Tasks found;
    found.reserve(qsizetype(positions.size()));
    for (const qsizetype position : positions)
        found.append(m_tasks[position]);
    return found;
}

bool CalendarTaskDays::anyWithin(const TaskCalendar::Day& span) const
{
    const auto [from, to] = range(span);
    return from != to;
}
