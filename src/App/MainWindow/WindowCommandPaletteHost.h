// The main window's side of the command palette: its destinations open as from the sidebar,
// its tasks are made by the window's task creator, on the project or tag page shown if any, and
// the assistant capture opens once the palette has gone.
#pragma once

#include "Tasks/Palette/CommandPaletteHost.h"

class MainWindowState;
class TaskCreator;

class WindowCommandPaletteHost final : public CommandPaletteHost {
public:
    WindowCommandPaletteHost(MainWindowState& state, TaskCreator& taskCreator)
        : m_state(state), m_taskCreator(taskCreator)
    {
    }

    bool navigate(const TaskFilter& filter) override;
    bool createTask(const QString& title, TaskPriority priority,
                    const TaskSchedule& schedule) override;
    bool openNLCapture() override;

private:
    MainWindowState& m_state;
    TaskCreator& m_taskCreator;
};
