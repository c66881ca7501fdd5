#include "Timeline/TimelineCardRegion.h"

#include <algorithm>
#include <numeric>

QList<int> TimelineCardRegion::paintOrder(const QList<TimelineCardRegion>& regions)
{
    QList<int> order(regions.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return regions[a].rank < regions[b].rank; });
    return order;
}

QList<double> TimelineCardRegion::textEnds(const QList<TimelineCardRegion>& regions,
                                           double textBand)
{
    QList<double> ends(regions.size());
    for (qsizetype index = 0; index < regions.size(); ++index)
        ends[index] = textEnd(regions, index, textBand);
    return ends;
}

double TimelineCardRegion::textEnd(const QList<TimelineCardRegion>& regions, qsizetype index,
                                   double textBand)
{
    // Painted above it: a higher rank, or the same rank further on (the paint order).
    const QRectF& frame = regions[index].frame;
    const int rank = regions[index].rank;
    const QRectF band(frame.left(), frame.top(), frame.width(), std::min(frame.height(), textBand));
    double end = frame.right();
    for (qsizetype above = 0; above < regions.size(); ++above) {
        const TimelineCardRegion& cover = regions[above];
        if ((cover.rank > rank || (cover.rank == rank && above > index)) &&
            cover.frame.left() > frame.left() && cover.frame.intersects(band))
            end = std::min(end, cover.frame.left());
    }
    return end;
}
