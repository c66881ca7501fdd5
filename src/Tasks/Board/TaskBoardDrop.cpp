/*
 * Turns the point where a dragged card is let go into a target column and a new order for it: x
 * picks the column, y the slot. The plan works on its own list, so the caller applies the move.
 */
#include "Tasks/Board/TaskBoardDrop.h"

#include "Commands/TaskCommands.h"
#include "Model/Tasks/IssueTask.h"
#include "Tasks/Board/BoardDropGeometry.h"
#include "Tasks/Board/TaskBoardColumns.h"

namespace TaskBoardDropPlan {

std::optional<TaskBoardDrop> plan(const TaskBoardColumns& columns, const QString& dragID,
                                  const QPointF& at, const QHash<QString, QRectF>& columnFrames,
                                  const QHash<QString, QRectF>& cardFrames)
{
    IssueTask* task = columns.task(dragID);
    const std::optional<ExecutionStatus> target =
        BoardDropGeometry::targetStatus(at.x(), TaskBoardColumns::kanbanColumns(), columnFrames);
    if (!task || !target)
        return std::nullopt;
    QList<IssueTask*> ordered = columns.columnTasks(*target);
    int index = BoardDropGeometry::targetIndex(ordered, cardFrames, at.y());
    if (const qsizetype position = ordered.indexOf(task); position >= 0) {
        ordered.removeAt(position);
        // The index still counts the dragged card: in [A, B, C], A dropped at 2 becomes 1 once A
        // is out, giving [B, A, C].
        if (position < index)
            --index;
    }
    ordered.insert(std::clamp(index, 0, int(ordered.size())), task);
    return TaskBoardDrop{task, *target, ordered};
}

QString refusalMessage(const IssueTask& task)
{
    if (!IssueCommands::isOperationallyBlocked(task))
        return refusedMessage;
    return task.isCompleted() ? blockedDoneMessage : blockedOpenMessage;
}

} // namespace TaskBoardDropPlan
