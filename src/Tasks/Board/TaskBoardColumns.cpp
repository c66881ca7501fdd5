/*
 * Sorts a list of tasks into four status columns once, at construction, and then answers lookups
 * from the result. The object holds pointers it does not own and does not follow later changes:
 * after a task's status or order changes, a new one has to be built. The overall list, the ID
 * lookup and the columns are filled together, so they hold the same tasks.
 */
#include "Tasks/Board/TaskBoardColumns.h"

#include "Model/Tasks/IssueTask.h"

#include <algorithm>
#include <cmath>

namespace {

std::size_t boardColumnSlot(ExecutionStatus status)
{
    // The enum's value is the array index, so the statuses must stay numbered 0 to 3 to fit the
    // four columns.
    return static_cast<std::size_t>(status);
}

// Smaller board order first, then the later creation first; std::stable_sort keeps the
// supplied order for the rest.
bool comesBeforeOnBoard(const IssueTask* a, const IssueTask* b)
{
    if (a->boardOrder() != b->boardOrder())
        return a->boardOrder() < b->boardOrder();
    return a->createdAt() > b->createdAt();
}

} // namespace

const QList<ExecutionStatus>& TaskBoardColumns::kanbanColumns()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const QList<ExecutionStatus> columns{ExecutionStatus::todo, ExecutionStatus::doing,
                                                ExecutionStatus::blocked, ExecutionStatus::done};
    return columns;
}

TaskBoardColumns::TaskBoardColumns(const QList<IssueTask*>& tasks)
{
    m_tasks.reserve(tasks.size());
    m_byStableID.reserve(tasks.size());
    for (IssueTask* task : tasks) {
        // Null entries are skipped as well as repeated IDs, so neither counts towards the totals
        // or the percentage.
        if (!task || m_byStableID.contains(task->stableID()))
            continue;
        m_byStableID.insert(task->stableID(), task);
        m_tasks.append(task);
        m_columns[boardColumnSlot(task->executionStatus())].append(task);
    }
    for (QList<IssueTask*>& column : m_columns)
        std::stable_sort(column.begin(), column.end(), comesBeforeOnBoard);
}

const QList<IssueTask*>& TaskBoardColumns::columnTasks(ExecutionStatus status) const
{
    return m_columns[boardColumnSlot(status)];
}

int TaskBoardColumns::completedDayTaskCount() const
{
    return int(columnTasks(ExecutionStatus::done).size());
}

int TaskBoardColumns::completedDayPercentage() const
{
    // Without this, an empty board would divide zero by zero and convert the result to int.
    if (m_tasks.isEmpty())
        return 0;
    // Divides as double, since integer division would give 0 for anything short of complete. One
    // of 8 is 12.5 and gives 13; one of 3 gives 33.
    return int(std::round(double(completedDayTaskCount()) / double(m_tasks.size()) * 100.0));
}
