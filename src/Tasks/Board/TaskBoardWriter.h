// What the kanban board asks of its host when a card is dropped: the task moved into the column
// of a status, with that column's tasks in their new order. The host outlives the board and
// answers at once, while the drop is still on screen, whether it stored the move: a refusal of
// any kind (a local-data deletion, a dependency, a failed save) reads as false, and the board
// then says so. The host writes through the window's write gate and deletes none of the tasks
// it is handed while it answers.
#pragma once

#include "Model/Tasks/ExecutionStatus.h"

#include <QList>

class IssueTask;

class TaskBoardWriter {
public:
    virtual ~TaskBoardWriter() = default;

    // True when the move into `status`'s column, ordered as `ordered`, was stored.
    virtual bool dropOnBoard(IssueTask* task, ExecutionStatus status,
                             const QList<IssueTask*>& ordered) = 0;
};
