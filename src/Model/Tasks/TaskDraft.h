// A task to be made, as every path that makes one hands it over: the capture's forms, the
// command palette, the quick-create popover, an e-mail and a meeting. Only what a path gives is
// applied to the task that `IssueCommands::makeTask` makes for the title, priority and
// destination.
#pragma once

#include "Model/Tasks/TaskFilter.h"
#include "Model/Tasks/TaskOrigin.h"
#include "Model/Tasks/TaskPriority.h"
#include "Model/Tasks/TaskSchedule.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

struct TaskDraft {
    // Which list shows the new task once it is saved.
    enum class ShownList {
        bySchedule,    // today, completed or upcoming, by the task's plan
        byPlannedDate, // today when planned for today's date, upcoming otherwise
    };

    QString title;
    TaskPriority priority = TaskPriority::medium;
    TaskSchedule schedule;
    // The destination whose defaults the task takes (a project's or tag's page).
    TaskFilter destination = TaskFilter(TaskFilter::Kind::upcoming);
    QString detail;
    // A project by stableID; one that is not found leaves the task without a project, unless
    // `refusesMissingProject` (the capture's: the project chosen in its form is gone).
    std::optional<QString> projectID;
    bool refusesMissingProject = false;
    // Without a projectID, a project by its name: the first of that name, letter case and
    // surrounding spaces aside, else one made for it, blue, at the root.
    std::optional<QString> projectName;
    std::optional<QDateTime> dueAt;
    qint64 estimateSeconds = 0;
    // Without the leading "#", after the destination's tag if it has one.
    QStringList tags;
    // The task's source link when the draft has no origin.
    std::optional<QString> sourceLink;
    ShownList shownList = ShownList::bySchedule;
    // The message or meeting the task is made from, if any.
    std::optional<TaskOrigin> origin;

    bool operator==(const TaskDraft&) const = default;
};
