// Which screen the content column hosts for the sidebar destination. Only the task list takes
// a title from the column: the destination's own, Today's for no destination.
#pragma once

#include "Model/Tasks/TaskFilter.h"

#include <QString>
#include <optional>

struct ContentRoute {
    enum class Screen {
        taskList,
        tagOverview,
        inbox,
        upcomingPlanner,
        completedTasks,
        projectList,
        tagList,
        calendar,
        dashboard,
        activity,
        attributionRules,
        connectedApps,
        notes,
        routines,
        bible,
        forum,
        ownerDirectory,
        settings,
    };

    Screen screen;
    // The title the screen shows for the destination.
    QString title;
    // For the task list: whether it offers the board, and whether it offers the project chip.
    bool allowsBoardView = false;
    bool allowsProjectFilter = true;

    static ContentRoute forDestination(const std::optional<TaskFilter>& filter);
};
