/*
 * Plain arithmetic for the planner's day columns: the width is worked out first, then passed to
 * the functions that place columns, size the grid and find the column under a point.
 */
#include "Tasks/Upcoming/UpcomingDayColumnsLayout.h"

#include <algorithm>
#include <cmath>

namespace UpcomingDayColumnsLayout {

double columnWidth(double available, qsizetype count)
{
    // Seven days in 1000 points get (1000 - 56 - 72) / 7, about 124.6, which is raised to 132; the
    // grid is then 1052 wide.
    const double days = double(std::max<qsizetype>(count, 1));
    const double share = (available - hourGutter - columnGap * (days - 1)) / days;
    return std::clamp(share, minimumColumnWidth, maximumColumnWidth);
}

double columnLeft(int index, double columnWidth)
{
    return hourGutter + index * (columnWidth + columnGap);
}

double totalWidth(qsizetype count, double columnWidth)
{
    if (count < 1)
        return 0;
    return hourGutter + double(count) * columnWidth + double(count - 1) * columnGap;
}

std::optional<int> columnAt(double x, qsizetype count, double columnWidth)
{
    const double offset = x - hourGutter;
    if (offset < 0 || columnWidth <= 0)
        return std::nullopt;
    const int index = int(std::floor(offset / (columnWidth + columnGap)));
    if (index >= count || offset - index * (columnWidth + columnGap) >= columnWidth)
        return std::nullopt;
    return index;
}

} // namespace UpcomingDayColumnsLayout
