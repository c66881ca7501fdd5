/*
 * Divides an available width between content and detail without stored state. make chooses between
 * hidden, covering and side by side, and leaves the detail's limits to clampDetailWidth, which can
 * also be called alone.
 */
#include "DesignSystem/Rules/DetailSplitGeometry.h"

#include <algorithm>
#include <cmath>

namespace DesignSystem {

static double sanitized(double width)
{
    return std::isfinite(width) && width > 0 ? width : 0;
}

double DetailSplitGeometry::clampDetailWidth(double availableWidth, double proposed)
{
    const double w = sanitized(availableWidth);
    const double largest =
        std::min(std::max(w - minimumContentWidth - dividerWidth, 0.0), maximumDetailWidth);
    // Under 781 points the minimum cannot be met, so whatever room is left is returned: 700 gives
    // 279.
    if (largest < minimumDetailWidth)
        return largest;
    const double value = std::isnan(proposed) ? minimumDetailWidth : proposed;
    return std::min(std::max(value, minimumDetailWidth), largest);
}

DetailSplitGeometry DetailSplitGeometry::make(double availableWidth, double proposedDetailWidth,
                                              bool isPresented)
{
    const double w = sanitized(availableWidth);
    if (!isPresented)
        return {false, false, w, w, 0};
    if (w < minimumContentWidth + dividerWidth + minimumDetailWidth)
        return {true, false, w, 0, w};
    // With 1000 available and 700 proposed, the detail gets 579 and the content keeps its 420.
    const double detail = clampDetailWidth(w, proposedDetailWidth);
    const double content = std::max(w - detail - dividerWidth, 0.0);
    return {false, true, content, content, detail};
}

} // namespace DesignSystem
