// A card's surface as the current-time line's mask sees it: its frame, whether it is selected,
// its overlap rank (higher lies above) and its corner radius.
#pragma once

#include <QList>
#include <QRectF>

struct TimelineCardRegion {
    QRectF frame;
    bool isSelected = false;
    int rank = 0;
    double cornerRadius = 0;

    // Indices by rank, lower first, then by position: the order the mask paints them in.
    static QList<int> paintOrder(const QList<TimelineCardRegion>& regions);
};
