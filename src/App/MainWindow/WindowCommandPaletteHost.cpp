#include "App/MainWindow/WindowCommandPaletteHost.h"

#include "App/MainWindow/MainWindowState.h"
#include "Tasks/Actions/TaskCreation.h"

bool WindowCommandPaletteHost::navigate(const TaskFilter& filter)
{
    return m_state.navigateFromPalette(filter);
}

bool WindowCommandPaletteHost::createTask(const QString& title, TaskPriority priority,
                                          const TaskSchedule& schedule)
{
    return m_taskCreation.createTaskFromCommandPalette(title, priority, schedule);
}

bool WindowCommandPaletteHost::openNLCapture()
{
    return m_state.openNLCaptureFromPalette();
}
