/*
 * Derives the column count and tile width of a grid from plain numbers, without touching a widget.
 */
#include "DesignSystem/Rules/AdaptiveGridColumns.h"

#include <algorithm>
#include <cmath>

namespace DesignSystem {

AdaptiveGridColumns AdaptiveGridColumns::make(double availableWidth, double minTileWidth,
                                              double maxTileWidth, double spacing)
{
    const double width = std::max(availableWidth, 0.0);
    // The floor of 1 prevents a division by zero.
    const double step = std::max(minTileWidth + spacing, 1.0);
    // The last column has no gap after it, hence the added spacing. Width 1000, minimum 240 and
    // spacing 16 give 1016 / 256, so 3 columns; each share is 968 / 3, about 322.7, before the
    // maximum applies.
    const int count = std::max(1, static_cast<int>(std::floor((width + spacing) / step)));
    const double share = std::max(0.0, (width - spacing * (count - 1)) / count);
    return {count, std::min(share, maxTileWidth)};
}

} // namespace DesignSystem
