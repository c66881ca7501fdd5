// The kanban drop: what the board hands to its host's reorder action when a dragged card is let
// go, and how it words the host's refusal.
#pragma once

#include "Model/Tasks/ExecutionStatus.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <optional>

class IssueTask;
class TaskBoardColumns;

struct TaskBoardDrop {
    IssueTask* task = nullptr;
    ExecutionStatus target = ExecutionStatus::todo;
    // The target column's tasks in their new order, the dragged task inserted.
    QList<IssueTask*> ordered;
};

namespace TaskBoardDropPlan {

static inline const QString blockedDoneMessage =
    QStringLiteral("Esta tarefa concluída tem uma dependência aberta; reabra-a em Bloqueado.");
static inline const QString blockedOpenMessage =
    QStringLiteral("Esta tarefa tem uma dependência aberta e permanece em Bloqueado.");
static inline const QString refusedMessage = QStringLiteral("Não foi possível mover a tarefa.");

// None when the dragged task is not on the board or the point lies outside every column.
std::optional<TaskBoardDrop> plan(const TaskBoardColumns& columns, const QString& dragID,
                                  const QPointF& at, const QHash<QString, QRectF>& columnFrames,
                                  const QHash<QString, QRectF>& cardFrames);

// The toast text after the host refused the drop of `task`.
QString refusalMessage(const IssueTask& task);

} // namespace TaskBoardDropPlan
