// The main window's side of the command palette: its destinations open as from the sidebar,
// its tasks are made by the window's task creation, and the assistant capture opens once the
// palette has gone.
#pragma once

#include "App/Search/CommandPaletteHost.h"

class MainWindowState;
class TaskCreation;

class WindowCommandPaletteHost final : public CommandPaletteHost {
public:
    WindowCommandPaletteHost(MainWindowState& state, TaskCreation& taskCreation)
        : m_state(state), m_taskCreation(taskCreation)
    {
    }

    bool navigate(const TaskFilter& filter) override;
    bool createTask(const QString& title, TaskPriority priority,
                    const TaskSchedule& schedule) override;
    bool openNLCapture() override;

private:
    MainWindowState& m_state;
    TaskCreation& m_taskCreation;
};
