// Which tasks fall into which column of the kanban board, and in what order. A column holds the
// tasks whose derived execution status is its status, by board order, then newest first, then
// as the host supplied them. Two tasks that share a stable ID are one card: the first supplied
// wins and the later ones are left off the board.
#pragma once

#include "Model/Common/RawValueEnum.h"
#include "Model/Tasks/ExecutionStatus.h"

#include <QHash>
#include <QList>
#include <array>

class IssueTask;

class TaskBoardColumns {
public:
    // To do, in progress, blocked, done.
    static const QList<ExecutionStatus>& kanbanColumns();
    // A column's key in the recorded column frames: its status's stored string.
    static QString columnKey(ExecutionStatus status) { return rawValue(status); }

    TaskBoardColumns() = default;
    explicit TaskBoardColumns(const QList<IssueTask*>& tasks);

    // The supplied tasks without the later duplicates of a stable ID.
    const QList<IssueTask*>& tasks() const { return m_tasks; }
    const QList<IssueTask*>& columnTasks(ExecutionStatus status) const;
    // The board's task of that stable ID, or null.
    IssueTask* task(const QString& stableID) const { return m_byStableID.value(stableID); }

    int completedDayTaskCount() const;
    // Done ÷ all × 100, halves away from zero; 0 without tasks.
    int completedDayPercentage() const;

private:
    QList<IssueTask*> m_tasks;
    QHash<QString, IssueTask*> m_byStableID;
    std::array<QList<IssueTask*>, 4> m_columns;
};
