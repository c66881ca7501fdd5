// What the calendar task review sheet hands the window to make a task from an event.
#pragma once

#include "Model/Tasks/TaskPriority.h"
#include "Model/Tasks/TaskSchedule.h"

#include <QDateTime>
#include <QString>
#include <optional>

struct CalendarTaskDraft {
    // The event's links, empty when it has none.
    QString eventLink;
    QString meetLink;
    QString title;
    QString detail;
    TaskPriority priority = TaskPriority::medium;
    TaskSchedule schedule;
    std::optional<QDateTime> dueAt;
};
