// Where the keyboard goes among the board's cards, column by column: Up and Down within a
// column, Left and Right to the nearest column beside that holds cards (at the same row, or its
// last), Home and End to the column's first and last card. From no card, every move goes to the
// first card of the first column that has one.
#pragma once

#include "Tasks/Board/TaskBoardLayout.h"

#include <QList>
#include <optional>

namespace TaskBoardKeyboard {

enum class Move { up, down, left, right, first, last };

using Position = TaskBoardGeometry::CardPosition;

// `columnSizes` holds each column's number of cards; a position past them counts as none.
std::optional<Position> moved(std::optional<Position> from, Move move,
                              const QList<int>& columnSizes);

} // namespace TaskBoardKeyboard
