// What the content column takes from the sidebar destination, whichever area's page hosts it:
// the title (the destination's own, Today's for no destination, the project's or the tag's name)
// and, for the task list, which of its controls it offers.
#pragma once

#include "Model/Tasks/TaskFilter.h"

#include <QString>
#include <optional>

struct ContentRoute {
    // The title the screen shows for the destination.
    QString title;
    // For the task list: whether it offers the board, and whether it offers the project chip.
    bool allowsBoardView = false;
    bool allowsProjectFilter = true;

    static ContentRoute forDestination(const std::optional<TaskFilter>& filter);
};
