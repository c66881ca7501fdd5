// What the quick-create popover hands the window to make a task: the title trimmed (never
// empty), the description trimmed, and the project and deadline only when chosen.
#pragma once

#include "Model/Tasks/TaskPriority.h"
#include "Model/Tasks/TaskSchedule.h"

#include <QDateTime>
#include <QString>
#include <optional>

struct QuickTaskRequest {
    QString title;
    QString detail;
    TaskPriority priority = TaskPriority::medium;
    TaskSchedule schedule;
    // A project's stableID.
    std::optional<QString> projectID;
    std::optional<QDateTime> dueAt;
};
