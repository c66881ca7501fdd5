/*
 * Works out what the task list shows from the records passed in: its tasks, tag names and colours,
 * pinned projects and a key for the repositories. Tasks are narrowed by filter and search first
 * and by chips last. The functions keep no state and take the current time as an argument, so a
 * caller should pass the same time to calls whose results are shown together.
 */
#include "Tasks/List/TaskListContents.h"

#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Json/DoubleText.h"
#include "Platform/Json/JsonForms.h"

#include <algorithm>

namespace TaskListContents {

QList<IssueTask*> visibleTasks(const QList<IssueTask*>& tasks,
                               const std::optional<TaskFilter>& selectedFilter,
                               const QString& searchText, const QList<TaskFilterChip>& chips,
                               const TaskCalendar& calendar, const QDateTime& now)
{
    // No selection means the today filter. listsOnlyDayTasks() has the same default, and the two
    // must change together.
    const TaskFilter filter = selectedFilter.value_or(TaskFilter(TaskFilter::Kind::today));
    return TaskLogic::applyChips(
        chips, TaskLogic::filteredTasks(tasks, filter, searchText, calendar, now), calendar, now);
}

bool listsOnlyDayTasks(const std::optional<TaskFilter>& selectedFilter)
{
    return selectedFilter.value_or(TaskFilter(TaskFilter::Kind::today)).kind() ==
           TaskFilter::Kind::today;
}

QList<IssueTask*> todayPageTasks(const QList<IssueTask*>& tasks, const QString& searchText,
                                 const QList<TaskFilterChip>& chips, const TaskCalendar& calendar,
                                 const QDateTime& now)
{
    // The page is built in two parts: what the today filter lets through, then the tasks finished
    // today. The second part does not pass through the filter, so the search is applied to it
    // separately; the chips then narrow both parts together.
    QList<IssueTask*> page = TaskLogic::filteredTasks(tasks, TaskFilter(TaskFilter::Kind::today),
                                                      searchText, calendar, now);
    const TaskCalendar::Day today = calendar.dayContaining(now);
    QList<IssueTask*> finishedToday;
    for (IssueTask* task : tasks) {
        if (TaskLogic::isCalendarEventRepresentation(*task))
            continue;
        if (task->isOpen())
            continue;
        // A closed task without a completion time cannot be placed on a day and is left out.
        if (!task->completedAt() || !today.contains(*task->completedAt()))
            continue;
        finishedToday.append(task);
    }
    page.append(TaskLogic::applySearch(searchText, finishedToday));
    return TaskLogic::applyChips(chips, page, calendar, now);
}

QStringList availableTags(const QList<TagDefinition*>& tagDefinitions,
                          const QList<IssueTask*>& tasks)
{
    QStringList names;
    // Definitions go in first because the first spelling is the one kept: a definition "Bug" wins
    // over a task's "bug".
    for (const TagDefinition* definition : tagDefinitions)
        names.append(definition->name());
    names.append(TaskLogic::allTags(tasks));

    QStringList kept;
    for (const QString& name : std::as_const(names)) {
        const bool seen = std::any_of(kept.cbegin(), kept.cend(), [&](const QString& earlier) {
            return earlier.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!seen)
            kept.append(name);
    }
    // Lower-casing both sides keeps letter case from affecting the order, whatever the locale's
    // own rule.
    std::stable_sort(kept.begin(), kept.end(), [](const QString& a, const QString& b) {
        return QString::localeAwareCompare(a.toLower(), b.toLower()) < 0;
    });
    return kept;
}

// The keys are lower-case, so a lookup must lower-case the tag name too. Of two definitions whose
// names differ only in case, the later one's colour stays.
QHash<QString, QString> tagColorNames(const QList<TagDefinition*>& tagDefinitions)
{
    QHash<QString, QString> colors;
    for (const TagDefinition* definition : tagDefinitions)
        colors.insert(definition->name().toLower(), definition->colorName());
    return colors;
}

// Gives a text that changes when a repository is added, removed, updated or given another URL.
// Each part reads id:seconds:URL.
QString externalRepositoryCatalogKey(const QList<ProjectRepository*>& repositories)
{
    QStringList parts;
    for (const ProjectRepository* repository : repositories) {
        const double seconds = Platform::JsonForms::referenceSeconds(repository->updatedAt());
        parts.append(repository->stableID() + QLatin1Char(':') +
                     Platform::DoubleText::description(seconds) + QLatin1Char(':') +
                     repository->remoteURL());
    }
    // Sorting makes the key independent of the order in which the repositories arrive, so a mere
    // reordering does not look like a change.
    std::sort(parts.begin(), parts.end());
    return parts.join(QLatin1Char('|'));
}

QList<Project*> pinnedProjects(const QList<Project*>& projects)
{
    QList<Project*> pinned;
    // A pinned project that has a parent is left out; only top-level ones are listed.
    for (Project* project : projects)
        if (project->isPinned() && !project->parent())
            pinned.append(project);
    return ProjectStructurePolicy::orderedProjects(pinned);
}

} // namespace TaskListContents
