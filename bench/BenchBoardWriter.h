// The kanban board's writer in a benchmark, which measures the board and not its writes: it
// stores nothing and so refuses every drop.
#pragma once

#include "Tasks/Board/TaskBoardWriter.h"

class BenchBoardWriter final : public TaskBoardWriter {
public:
    bool dropOnBoard(IssueTask*, ExecutionStatus, const QList<IssueTask*>&) override
    {
        return false;
    }
};
