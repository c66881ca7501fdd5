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
    const QList<int> order = paintOrder(regions);
    QList<double> ends(regions.size());
    for (qsizetype below = 0; below < order.size(); ++below) {
        const QRectF& frame = regions[order[below]].frame;
        const QRectF band(frame.left(), frame.top(), frame.width(),
                          std::min(frame.height(), textBand));
        double end = frame.right();
        for (qsizetype above = below + 1; above < order.size(); ++above) {
            const QRectF& cover = regions[order[above]].frame;
            if (cover.left() > frame.left() && cover.intersects(band))
                end = std::min(end, cover.left());
        }
        ends[order[below]] = end;
    }
    return ends;
}
