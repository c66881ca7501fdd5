#include "Screens/ContentRoute.h"

ContentRoute ContentRoute::forDestination(const std::optional<TaskFilter>& selected)
{
    using K = TaskFilter::Kind;
    using S = Screen;
    const TaskFilter filter = selected.value_or(TaskFilter(K::today));
    const auto page = [&](S screen) { return ContentRoute{screen, filter.title()}; };
    switch (filter.kind()) {
    case K::today:
        return {S::taskList, filter.title(), true, true};
    case K::project:
        return {S::taskList, filter.projectName(), false, false};
    case K::tag:
        return {S::tagOverview, filter.tagName()};
    case K::inbox:
        return page(S::inbox);
    case K::upcoming:
        return page(S::upcomingPlanner);
    case K::completed:
        return page(S::completedTasks);
    case K::projectsOverview:
        return page(S::projectList);
    case K::tagsOverview:
        return page(S::tagList);
    case K::agenda:
        return page(S::calendar);
    case K::dashboard:
        return page(S::dashboard);
    case K::activity:
        return page(S::activity);
    case K::attributionRules:
        return page(S::attributionRules);
    case K::connectedApps:
        return page(S::connectedApps);
    case K::notes:
        return page(S::notes);
    case K::routines:
        return page(S::routines);
    case K::bible:
        return page(S::bible);
    case K::forum:
        return page(S::forum);
    case K::ownerDirectory:
        return page(S::ownerDirectory);
    case K::settings:
        return page(S::settings);
    }
    return {S::taskList, filter.title(), true, true};
}
