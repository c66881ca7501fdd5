/*
 * Chooses a side of the anchor first, then pushes the result into the bounds, so the final clamp
 * can override the choice.
 */
#include "DesignSystem/Rules/PopoverPlacement.h"

#include <algorithm>

namespace DesignSystem {

static int clampedInto(int start, int length, int low, int high)
{
    // A popover larger than the bounds starts at their low edge.
    return std::max(low, std::min(start, high - length + 1));
}

QPoint PopoverPlacement::origin(const QRect& anchor, const QSize& size, const QRect& bounds,
                                int gap, Horizontal horizontal)
{
    const int x =
        horizontal == Horizontal::centred ? anchor.center().x() - size.width() / 2 : anchor.left();
    // QRect's bottom() is the last row inside, hence the + 1: an anchor at top 100 with height 20
    // and a gap of 4 gives 124.
    const int below = anchor.bottom() + 1 + gap;
    const int above = anchor.top() - gap - size.height();
    const int roomBelow = bounds.bottom() + 1 - below;
    const int roomAbove = anchor.top() - gap - bounds.top();
    int y = below;
    // When neither side fits, the roomier one is taken, and a tie stays below.
    if (size.height() > roomBelow && roomAbove > roomBelow)
        y = above;
    return {clampedInto(x, size.width(), bounds.left(), bounds.right()),
            clampedInto(y, size.height(), bounds.top(), bounds.bottom())};
}

} // namespace DesignSystem
