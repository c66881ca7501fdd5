// Where the planner's day columns stand across the page: one hour gutter at the left for the
// whole grid, then the days side by side, each an equal share of what is left, so a week shows
// as many days as the width allows before it scrolls sideways.
#pragma once

#include <QtGlobal>
#include <optional>

namespace UpcomingDayColumnsLayout {

inline constexpr double hourGutter = 56;
inline constexpr double columnGap = 12;
// A card's title and time still read at this width.
inline constexpr double minimumColumnWidth = 132;
inline constexpr double maximumColumnWidth = 616;

// Each of `count` columns in `available` points: the equal share after the gutter and the
// gaps, kept between the narrowest and the widest.
double columnWidth(double available, qsizetype count);
double columnLeft(int index, double columnWidth);
// The gutter and `count` columns with their gaps.
double totalWidth(qsizetype count, double columnWidth);
// The column under `x`; none in the gutter, a gap or past the last.
std::optional<int> columnAt(double x, qsizetype count, double columnWidth);

} // namespace UpcomingDayColumnsLayout
