// A task creator that keeps every draft it is handed and answers as the test says.
#pragma once

#include "Commands/TaskCreator.h"

#include <QList>

namespace TestSupport {

class RecordingTaskCreator final : public TaskCreator {
public:
    explicit RecordingTaskCreator(bool accepts = true) : accepts(accepts) {}

    bool createTask(const TaskDraft& draft) override
    {
        drafts.append(draft);
        return accepts;
    }

    QList<TaskDraft> drafts;
    bool accepts;
};

} // namespace TestSupport
