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
