/*
 * Turns a destination into its title and task-list controls; fields left out keep the struct's
 * defaults, so a tag offers the project chip but no board.
 */
#include "Screens/ContentRoute.h"

ContentRoute ContentRoute::forDestination(const std::optional<TaskFilter>& selected)
{
    using K = TaskFilter::Kind;
    const TaskFilter filter = selected.value_or(TaskFilter(K::today));
    switch (filter.kind()) {
    case K::today:
        return {filter.title(), true, true};
    case K::project:
        return {filter.projectName(), false, false};
    case K::tag:
        return {filter.tagName()};
    default:
        return {filter.title()};
    }
}
