// What the command palette asks of its window, each answered at once: open a destination,
// create a task, hand over to the assistant capture. A false answer means the window refused
// (and has said why); the palette then stays open with its input.
#pragma once

#include "Model/Tasks/TaskPriority.h"

#include <QString>

class TaskFilter;
class TaskSchedule;

class CommandPaletteHost {
public:
    virtual ~CommandPaletteHost() = default;

    virtual bool navigate(const TaskFilter& filter) = 0;
    virtual bool createTask(const QString& title, TaskPriority priority,
                            const TaskSchedule& schedule) = 0;
    virtual bool openNLCapture() = 0;
};
