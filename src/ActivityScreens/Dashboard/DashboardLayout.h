// How the dashboard lays its four cards out for the width it has: two columns when the page
// is wide and the chart is short (hourly, or fewer than eight days), the composition beside
// the status strip above full-width cards on a middle width, one column below 680 points.
// Plain geometry, so the view only places what this decides.
#pragma once

#include <QtGlobal>

struct DashboardLayout {
    enum class Arrangement { twoColumns, compositionBesideStatus, singleColumn };

    static constexpr qreal pageInset = 20;
    static constexpr qreal pageSpacing = 16;
    static constexpr qreal columnSpacing = 28;
    static constexpr qreal cardInset = 16;
    static constexpr qreal cardRadius = 12;
    static constexpr qreal compositionWidth = 332;

    Arrangement arrangement = Arrangement::singleColumn;
    qreal contentWidth = 0; // the page's width less its insets
    qreal columnWidth = 0;  // each column's, when there are two
    // The inner widths of the trend and context cards (their card's width less both insets).
    qreal trendWidth = 0;
    qreal contextWidth = 0;

    // `pageWidth` is the whole page's; `bucketCount` the metrics' buckets.
    static DashboardLayout make(qreal pageWidth, bool hourly, qsizetype bucketCount);
};
