/*
 * Picks the card arrangement from the page width and bucket count, then derives the card widths
 * from it.
 */
#include "ActivityScreens/Dashboard/DashboardLayout.h"

#include <algorithm>
#include <cmath>

DashboardLayout DashboardLayout::make(qreal pageWidth, bool hourly, qsizetype bucketCount)
{
    DashboardLayout layout;
    const qreal w = pageWidth - 2 * pageInset;
    // A NaN, infinite or negative width becomes 0, which ends in the single column.
    layout.contentWidth = std::isfinite(w) && w > 0 ? w : 0;
    const qreal inner = std::max<qreal>(layout.contentWidth - 2 * cardInset, 0);
    if (layout.contentWidth >= 1040 && (hourly || bucketCount < 8)) {
        layout.arrangement = Arrangement::twoColumns;
        // A page of 1080 leaves 1040 of content: two columns of 506, each with 474 inside its
        // card.
        layout.columnWidth = (layout.contentWidth - columnSpacing) / 2;
        layout.trendWidth = layout.contextWidth = layout.columnWidth - 2 * cardInset;
        return layout;
    }
    layout.arrangement = layout.contentWidth >= 680 ? Arrangement::compositionBesideStatus
                                                    : Arrangement::singleColumn;
    layout.trendWidth = layout.contextWidth = inner;
    return layout;
}
