/*
 * Computes the card a key press lands on from the current position and the number of cards in each
 * column. Vertical moves clamp at the column's ends, sideways moves skip empty columns, and the
 * result names an existing card unless the board has none.
 */
#include "Tasks/Board/TaskBoardKeyboard.h"

#include <algorithm>

namespace TaskBoardKeyboard {

namespace {

std::optional<Position> firstCard(const QList<int>& columnSizes)
{
    for (int column = 0; column < columnSizes.size(); ++column)
        if (columnSizes[column] > 0)
            return Position{column, 0};
    return std::nullopt;
}

// The nearest column from `column` in `step`'s direction that holds cards.
std::optional<int> nextColumn(int column, int step, const QList<int>& columnSizes)
{
    for (int next = column + step; next >= 0 && next < columnSizes.size(); next += step)
        if (columnSizes[next] > 0)
            return next;
    return std::nullopt;
}

} // namespace

std::optional<Position> moved(std::optional<Position> from, Move move,
                              const QList<int>& columnSizes)
{
    // A position left stale by removed cards or columns restarts at the first card, so the code
    // below can rely on a non-empty column.
    if (!from || from->column < 0 || from->column >= columnSizes.size() || from->index < 0 ||
        from->index >= columnSizes[from->column])
        return firstCard(columnSizes);
    const int size = columnSizes[from->column];
    switch (move) {
    case Move::up:
        return Position{from->column, std::max(from->index - 1, 0)};
    case Move::down:
        return Position{from->column, std::min(from->index + 1, size - 1)};
    case Move::first:
        return Position{from->column, 0};
    case Move::last:
        return Position{from->column, size - 1};
    case Move::left:
    case Move::right:
        break;
    }
    const std::optional<int> column =
        nextColumn(from->column, move == Move::left ? -1 : 1, columnSizes);
    if (!column)
        return from;
    // With sizes {3, 0, 2}, Right from row 2 of column 0 skips column 1 and lands on row 1 of
    // column 2.
    return Position{*column, std::min(from->index, columnSizes[*column] - 1)};
}

} // namespace TaskBoardKeyboard
