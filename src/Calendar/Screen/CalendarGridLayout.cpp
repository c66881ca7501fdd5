/*
 * Works out how wide the seven day columns are, how many entries stay hidden and which cell a
 * point falls in. weekColumns and monthColumns share one width rule, and monthCellAt joins
 * columnAt and rowAt into a day index.
 */
#include "Calendar/Screen/CalendarGridLayout.h"

#include <algorithm>
#include <cmath>

namespace CalendarGridLayout {

Shown shown(int events, int tasks, Limits limits)
{
    const int shownEvents = std::min(events, limits.events);
    const int shownTasks = std::min(tasks, limits.tasks);
    // Five events and three tasks under limits of 2 and 1 leave 3 + 2 = 5 hidden.
    return {shownEvents, shownTasks, events - shownEvents + tasks - shownTasks};
}

namespace {

Columns columns(qreal availableWidth, qreal labelWidth, qreal spacing, qreal readableColumnWidth)
{
    const qreal minimum = std::ceil(readableColumnWidth);
    const qreal width = (availableWidth - labelWidth - 6 * spacing) / 7;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    return {labelWidth, std::clamp(width, minimum, std::max(minimum, maximumColumnWidth)), spacing};
}

} // namespace

std::optional<int> Columns::columnAt(qreal x) const
{
    // Must come before the division: int() truncates towards zero, so a point just left of the
    // first column would otherwise land in column 0.
    if (x < labelWidth || x < 0)
        return std::nullopt;
    const qreal step = columnWidth + spacing;
    const int column = int((x - labelWidth) / step);
    if (column > 6 || x - left(column) >= columnWidth)
        return std::nullopt;
    return column;
}

Columns weekColumns(qreal availableWidth, qreal readableColumnWidth)
{
    return columns(availableWidth, weekLabelWidth, 0, readableColumnWidth);
}

Columns monthColumns(qreal availableWidth, qreal readableColumnWidth)
{
    return columns(availableWidth, 0, monthColumnSpacing, readableColumnWidth);
}

std::optional<int> rowAt(const QList<qreal>& heights, qreal spacing, qreal y)
{
    qreal top = 0;
    for (int row = 0; row < heights.size(); ++row) {
        // The point lies in the gap above this row: with heights of 40 and a gap of 4, y = 42 is
        // past row 0 but short of 44.
        if (y < top)
            return std::nullopt;
        if (y < top + heights[row])
            return row;
        top += heights[row] + spacing;
    }
    return std::nullopt;
}

std::optional<int> monthCellAt(const Columns& columns, const QList<qreal>& rowHeights, int dayCount,
                               const QPointF& point)
{
    const auto column = columns.columnAt(point.x());
    const auto row = rowAt(rowHeights, monthRowSpacing, point.y());
    if (!column || !row)
        return std::nullopt;
    // Row 2, column 3 is index 17; cells after the last day hit nothing.
    const int index = *row * 7 + *column;
    return index < dayCount ? std::optional<int>(index) : std::nullopt;
}

} // namespace CalendarGridLayout
