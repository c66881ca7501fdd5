/*
 * Answers the horizontal and the vertical half of a drop separately and keeps no state: each call
 * works from the frames it is given. Those frames and the point must share one coordinate space.
 * Columns are found by their column key and cards by the task's stable ID, and an item without a
 * frame is passed over.
 */
#include "Tasks/Board/BoardDropGeometry.h"

#include "Model/Tasks/IssueTask.h"
#include "Tasks/Board/TaskBoardColumns.h"

#include <algorithm>

namespace BoardDropGeometry {

std::optional<ExecutionStatus> targetStatus(qreal x, const QList<ExecutionStatus>& columns,
                                            const QHash<QString, QRectF>& columnFrames)
{
    struct Placed {
        ExecutionStatus status;
        QRectF frame;
    };
    QList<Placed> placed;
    for (const ExecutionStatus status : columns) {
        const auto found = columnFrames.constFind(TaskBoardColumns::columnKey(status));
        // A column without a frame gets no band; its neighbours' bands then meet at the midpoint
        // between their own centres.
        if (found != columnFrames.constEnd())
            placed.append({status, *found});
    }
    // The bands below treat list neighbours as screen neighbours, so the order must come from the
    // frames and not from `columns`.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.frame.center().x() < b.frame.center().x();
    });
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const qreal centre = placed[i].frame.center().x();
        const qreal left =
            i == 0 ? placed[i].frame.left() : (placed[i - 1].frame.center().x() + centre) / 2;
        const qreal right = i == placed.size() - 1
                                ? placed[i].frame.right()
                                : (centre + placed[i + 1].frame.center().x()) / 2;
        // With frames spanning 0–100 and 120–220 the centres are 50 and 170, so the bands are
        // 0–110 and 110–220. At 110 both match and the left one, tested first, wins; 221 matches
        // none.
        if (x >= left && x <= right)
            return placed[i].status;
    }
    return std::nullopt;
}

int targetIndex(const QList<IssueTask*>& columnTasks, const QHash<QString, QRectF>& cardFrames,
                qreal y)
{
    int above = 0;
    // Counts without relying on the order of the tasks. With centres at 40, 120 and 200, a y of
    // 130 gives 2, while 120 gives 1 because an equal centre is not above. A dragged card counts
    // too if the list and the frames hold it.
    for (const IssueTask* task : columnTasks) {
        const auto found = cardFrames.constFind(task->stableID());
        if (found != cardFrames.constEnd() && found->center().y() < y)
            ++above;
    }
    return std::min(above, int(columnTasks.size()));
}

} // namespace BoardDropGeometry
