// The lists and keys a main window derives from its queries on every read: the tasks of the
// selected destination, the Today page's open and finished work, every tag name, the tag
// colours by name, the identity of the repository catalogue and the pinned projects. Nothing
// here writes or caches; days are those of the given calendar at the given instant.
#pragma once

#include "Model/Tasks/TaskFilter.h"
#include "Model/Tasks/TaskFilterChip.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QStringList>
#include <optional>

class IssueTask;
class Project;
class ProjectRepository;
class TagDefinition;
class TaskCalendar;

namespace TaskListContents {

// The destination's tasks after the search and the chips; no destination reads as Today.
QList<IssueTask*> visibleTasks(const QList<IssueTask*>& tasks,
                               const std::optional<TaskFilter>& selectedFilter,
                               const QString& searchText, const QList<TaskFilterChip>& chips,
                               const TaskCalendar& calendar, const QDateTime& now);

// Whether the destination lists only tasks of today (DayTaskQuery), so its lists can be made
// from those alone: Today does; no destination reads as Today.
bool listsOnlyDayTasks(const std::optional<TaskFilter>& selectedFilter);

// Today's open tasks, then those finished today (calendar mirrors and tasks without a
// completion time left out), searched, joined and then narrowed by the chips.
QList<IssueTask*> todayPageTasks(const QList<IssueTask*>& tasks, const QString& searchText,
                                 const QList<TaskFilterChip>& chips, const TaskCalendar& calendar,
                                 const QDateTime& now);

// The definitions' names (query order), then the tags on tasks, without names equal but for
// letter case (the first spelling wins), sorted by the locale with letter case ignored.
QStringList availableTags(const QList<TagDefinition*>& tagDefinitions,
                          const QList<IssueTask*>& tasks);

// Lowercased name to colour name; of names equal but for case, the later definition wins.
QHash<QString, QString> tagColorNames(const QList<TagDefinition*>& tagDefinitions);

// "stableID:seconds since 2001:remoteURL" per repository, sorted and joined by "|"; empty
// without repositories. Any change of a repository's identity, stamp or address changes it.
QString externalRepositoryCatalogKey(const QList<ProjectRepository*>& repositories);

// The pinned top-level projects, in tree order.
QList<Project*> pinnedProjects(const QList<Project*>& projects);

} // namespace TaskListContents
