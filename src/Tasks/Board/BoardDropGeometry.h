// Where a point of a drag lands on the kanban board, from the frames the board recorded in its
// own coordinate space: the column under an x position and the insertion index under a y
// position.
#pragma once

#include "Model/Tasks/ExecutionStatus.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <optional>

class IssueTask;

namespace BoardDropGeometry {

// The column whose band holds x. The bands split the gaps between columns at the midpoints of
// their centres (a midpoint belongs to the left column) and end at the outer columns' edges;
// none outside them or before any frame is recorded.
std::optional<ExecutionStatus> targetStatus(qreal x, const QList<ExecutionStatus>& columns,
                                            const QHash<QString, QRectF>& columnFrames);

// The number of the column's tasks whose recorded card centre lies strictly above y, at most
// the task count; tasks without a frame are not counted.
int targetIndex(const QList<IssueTask*>& columnTasks, const QHash<QString, QRectF>& cardFrames,
                qreal y);

} // namespace BoardDropGeometry
