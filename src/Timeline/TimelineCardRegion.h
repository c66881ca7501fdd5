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

    bool operator==(const TimelineCardRegion&) const = default;

    // Indices by rank, lower first, then by position: the order the mask paints them in.
    static QList<int> paintOrder(const QList<TimelineCardRegion>& regions);
    // Per region, the x where its text must end: the left edge of the nearest card painted
    // above it that starts further right and reaches into its top `textBand` points, or its
    // own right edge. A cascade's later lanes would otherwise hide the titles beneath them.
    static QList<double> textEnds(const QList<TimelineCardRegion>& regions, double textBand);
};
