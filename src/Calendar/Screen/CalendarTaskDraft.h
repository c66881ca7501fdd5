// What the calendar task review hands the window to make a task from an event.
#pragma once

#include "Model/Tasks/TaskPriority.h"
#include "Model/Tasks/TaskSchedule.h"
#include "Timeline/CalendarEventSummary.h"

#include <QDateTime>
#include <QString>
#include <optional>

struct CalendarTaskDraft {
    // The source event, unchanged; its links become the task's source link.
    CalendarEventSummary event;
    QString title;
    QString detail;
    TaskPriority priority = TaskPriority::medium;
    TaskSchedule schedule;
    // The timed start plus the meeting's length; none unless the schedule is timed and the
    // event has a start and an end no earlier than it.
    std::optional<QDateTime> dueAt;

    bool operator==(const CalendarTaskDraft&) const = default;
};
