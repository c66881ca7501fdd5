// The tasks that sit on the calendar, ordered by the instant of their display date, each date
// worked out once: the tasks of a span of days are then found without looking at the others.
// Made again when the workspace's tasks change.
#pragma once

#include "Calendar/Screen/CalendarPlacementRules.h"
#include "Model/Tasks/TaskCalendar.h"

#include <vector>

class CalendarTaskDays {
public:
    using Tasks = CalendarPlacementRules::Tasks;

    CalendarTaskDays(const Tasks& tasks, const TaskCalendar& calendar);

    // The span's tasks in the order they were given.
    Tasks within(const TaskCalendar::Day& span) const;
    bool anyWithin(const TaskCalendar::Day& span) const;
    // Whether these are the tasks this was made from, in the same order.
    bool isMadeFrom(const Tasks& tasks) const { return tasks == m_tasks; }

private:
    struct Placed {
        qint64 displayMs;
        qsizetype position;
    };
    std::pair<std::vector<Placed>::const_iterator, std::vector<Placed>::const_iterator>
    range(const TaskCalendar::Day& span) const;

    Tasks m_tasks;
    std::vector<Placed> m_placed;
};
