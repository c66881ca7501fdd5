#include "Timeline/TimelineCardRegion.h"

#include <algorithm>
#include <cmath>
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
    // A card reaches another's band only if its top lies within the tallest card's height
    // above the band: the cards are looked up by their tops in order, not each against all.
    const auto topOf = [&](qsizetype index) {
        const QRectF& frame = regions[index].frame;
        return std::min(frame.top(), frame.bottom());
    };
    double tallest = 0;
    QList<qsizetype> byTop(regions.size());
    std::iota(byTop.begin(), byTop.end(), 0);
    for (const TimelineCardRegion& region : regions)
        tallest = std::max(tallest, std::abs(region.frame.height()));
    std::sort(byTop.begin(), byTop.end(),
              [&](qsizetype a, qsizetype b) { return topOf(a) < topOf(b); });
    QList<double> tops;
    tops.reserve(byTop.size());
    for (const qsizetype index : byTop)
        tops.append(topOf(index));

    QList<double> ends(regions.size());
    for (qsizetype index = 0; index < regions.size(); ++index) {
        // Painted above it: a higher rank, or the same rank further on (the paint order).
        const QRectF& frame = regions[index].frame;
        const int rank = regions[index].rank;
        const QRectF band(frame.left(), frame.top(), frame.width(),
                          std::min(frame.height(), textBand));
        // A point past either side keeps every card that may reach the band.
        const double bandTop = std::min(band.top(), band.bottom());
        const double bandBottom = std::max(band.top(), band.bottom());
        const auto first = std::lower_bound(tops.cbegin(), tops.cend(), bandTop - tallest - 1);
        const auto last = std::upper_bound(first, tops.cend(), bandBottom + 1);
        double end = frame.right();
        for (auto at = first; at != last; ++at) {
            const qsizetype above = byTop[at - tops.cbegin()];
            const TimelineCardRegion& cover = regions[above];
            if ((cover.rank > rank || (cover.rank == rank && above > index)) &&
                cover.frame.left() > frame.left() && cover.frame.intersects(band))
                end = std::min(end, cover.frame.left());
        }
        ends[index] = end;
    }
    return ends;
}
