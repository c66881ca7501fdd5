// A board writer for tests that show the kanban board without dropping on it: it stores
// nothing and so refuses every drop.
#pragma once

#include "Tasks/Board/TaskBoardWriter.h"

namespace TestSupport {

class RefusingTaskBoardWriter final : public TaskBoardWriter {
public:
    bool dropOnBoard(IssueTask*, ExecutionStatus, const QList<IssueTask*>&) override
    {
        return false;
    }
};

} // namespace TestSupport
