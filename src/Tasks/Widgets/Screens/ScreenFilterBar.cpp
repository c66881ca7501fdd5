/*
 * Edits travel from the bar to the host through signals, while the host's values reach the bar
 * only when a caller runs show(); neither function keeps state of its own.
 */
#include "Tasks/Widgets/Screens/ScreenFilterBar.h"

#include "Model/Projects/Project.h"
#include "Screens/ScreenHost.h"
#include "Screens/WorkspaceQueries.h"
#include "Tasks/List/TaskListContents.h"
#include "Tasks/Widgets/List/TaskFilterBar.h"

namespace ScreenFilterBar {

// Call it once for a bar and host: a second call would add the same connections again and run
// every handler twice. With the host as context, they end when either object goes.
void connect(TaskFilterBar& bar, ScreenHost& host)
{
    QObject::connect(&bar, &TaskFilterBar::searchTextEdited, &host,
                     [&host](const QString& text) { host.setTaskSearchText(text); });
    QObject::connect(&bar, &TaskFilterBar::chipsEdited, &host,
                     [&host](const QList<TaskFilterChip>& chips) {
                         host.setActiveChips(chips);
                         host.setSelectedQuickFilterName(std::nullopt);
                     });
    QObject::connect(&bar, &TaskFilterBar::engagementKindsEdited, &host,
                     [&host] { host.setSelectedQuickFilterName(std::nullopt); });
}

void show(TaskFilterBar& bar, ScreenHost& host)
{
    bar.setSearchText(host.taskSearchText());
    bar.setChips(host.activeChips());
    QStringList projectNames;
    for (const Project* project : host.queries().projects())
        projectNames.append(project->name());
    bar.setProjects(projectNames);
    const WorkspaceQueries& queries = host.queries();
    // The tags of every task are gathered only when the tag menu opens.
    bar.setAvailableTagSource([&queries] {
        return TaskListContents::availableTags(queries.tagDefinitions(), queries.tasks());
    });
}

} // namespace ScreenFilterBar
