// How a screen has a task made: the capture's forms, the command palette, the quick-create
// popover, the e-mail and meeting reviews hand their draft here and close only when the answer
// is true. The window's task creation makes, saves and selects the task; a refusal or a failed
// save is said by the creator, so the caller only keeps its form open.
#pragma once

#include "Model/Tasks/TaskDraft.h"

class TaskCreator {
public:
    virtual ~TaskCreator() = default;

    // True when the task was made and saved.
    virtual bool createTask(const TaskDraft& draft) = 0;
};
