// Where a destination shows in the window's sidebar, as its area registers it: the section it
// joins, its place there (lower first; the window's own use the hundreds) and, when set, the
// title that replaces the destination's own and the hint a screen reader gives. The window lays
// the sections out in their order; the footer shows its first destination as an icon button.
#pragma once

#include "Model/Tasks/TaskFilter.h"

#include <QString>

struct SidebarPlace {
    enum class Section { tasks, spiritual, projects, intelligence, footer };

    TaskFilter destination;
    Section section = Section::tasks;
    int order = 0;
    QString title = {};
    QString hint = {};
};
