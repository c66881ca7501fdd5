// A task creator that keeps every draft and capture it is handed and answers as the test says.
#pragma once

#include "Commands/TaskCreator.h"
#include "NLTaskParsing/ParsedTask.h"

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
    bool addTaskFromNLCapture(const NLTaskParsing::ParsedTask& parsed) override
    {
        captures.append(parsed);
        return accepts;
    }

    QList<TaskDraft> drafts;
    QList<NLTaskParsing::ParsedTask> captures;
    bool accepts;
};

} // namespace TestSupport
