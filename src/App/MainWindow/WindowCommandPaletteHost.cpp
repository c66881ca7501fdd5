/*
 * Forwards the palette's navigation and capture to the window's state, and turns its task entry
 * into a draft for the task creator.
 */
#include "App/MainWindow/WindowCommandPaletteHost.h"

#include "App/MainWindow/MainWindowState.h"
#include "Commands/TaskCreator.h"

bool WindowCommandPaletteHost::navigate(const TaskFilter& filter)
{
    return m_state.navigateFromPalette(filter);
}

bool WindowCommandPaletteHost::createTask(const QString& title, TaskPriority priority,
                                          const TaskSchedule& schedule)
{
    const std::optional<TaskFilter>& shown = m_state.selectedFilter();
    // Only a project or tag page passes its filter on to the task; otherwise the draft keeps its
    // default destination.
    const bool takesShownPage = shown && (shown->kind() == TaskFilter::Kind::project ||
                                          shown->kind() == TaskFilter::Kind::tag);
    TaskDraft draft{.title = title, .priority = priority, .schedule = schedule};
    if (takesShownPage)
        draft.destination = *shown;
    return m_taskCreator.createTask(draft);
}

bool WindowCommandPaletteHost::openNLCapture()
{
    return m_state.openNLCaptureFromPalette();
}
