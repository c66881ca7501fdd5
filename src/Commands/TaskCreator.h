// How a screen has a task made: the capture's forms, the command palette, the quick-create
// popover, the e-mail and meeting reviews hand their draft here and close only when the answer
// is true. The window's task creation makes, saves and selects the task; a refusal or a failed
// save is said by the creator, so the caller only keeps its form open.
#pragma once

#include "Model/Tasks/TaskDraft.h"

namespace NLTaskParsing {
struct ParsedTask;
}

class TaskCreator {
public:
    virtual ~TaskCreator() = default;

    // True when the task was made and saved.
    virtual bool createTask(const TaskDraft& draft) = 0;
    // The assistant's capture, which also makes the project its sentence names when there is
    // none of that name yet.
    virtual bool addTaskFromNLCapture(const NLTaskParsing::ParsedTask& parsed) = 0;
};
