// The orders the main window lists its records in. The window's queries, the start-up upkeep
// (which looks records up by "the first one") and the export document read them here, so all
// three see the records in the same order.
#pragma once

#include "Platform/Store/FetchDescriptor.h"

class ActiveTaskSession;
class AppNotification;
class AppSettings;
class BibleStudyNote;
class BibleVerseHighlight;
class IssueTask;
class Project;
class ProjectRepository;
class SavedTaskFilter;
class TagDefinition;
class TaskChecklistItem;

namespace WindowQueryOrders {

template <class T> Store::FetchDescriptor<T> sortedBy(const char* key, bool ascending)
{
    return {.sortBy = {{QString::fromLatin1(key), ascending}}};
}

// Newest first.
inline Store::FetchDescriptor<IssueTask> tasks()
{
    return sortedBy<IssueTask>("createdAt", false);
}
inline Store::FetchDescriptor<Project> projects()
{
    return sortedBy<Project>("name", true);
}
inline Store::FetchDescriptor<TagDefinition> tagDefinitions()
{
    return sortedBy<TagDefinition>("name", true);
}
inline Store::FetchDescriptor<ProjectRepository> repositories()
{
    return sortedBy<ProjectRepository>("sortOrder", true);
}
inline Store::FetchDescriptor<TaskChecklistItem> checklistItems()
{
    return sortedBy<TaskChecklistItem>("sortOrder", true);
}
// Oldest first: the first record is the one the window uses.
// Earliest first: the first is the timer that runs.
inline Store::FetchDescriptor<ActiveTaskSession> activeSessions()
{
    return sortedBy<ActiveTaskSession>("startedAt", true);
}
inline Store::FetchDescriptor<AppSettings> appSettings()
{
    return sortedBy<AppSettings>("createdAt", true);
}
inline Store::FetchDescriptor<AppNotification> appNotifications()
{
    return sortedBy<AppNotification>("createdAt", false);
}
inline Store::FetchDescriptor<SavedTaskFilter> savedTaskFilters()
{
    return sortedBy<SavedTaskFilter>("name", true);
}
inline Store::FetchDescriptor<BibleStudyNote> bibleStudyNotes()
{
    return sortedBy<BibleStudyNote>("createdAt", false);
}
inline Store::FetchDescriptor<BibleVerseHighlight> bibleVerseHighlights()
{
    return sortedBy<BibleVerseHighlight>("updatedAt", false);
}

} // namespace WindowQueryOrders
