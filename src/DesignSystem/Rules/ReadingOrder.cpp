/*
 * Sorts indices and leaves the boxes untouched: first by top, then by left edge within each line
 * cut from that order. Both sorts are stable, so ties keep their input order.
 */
#include "DesignSystem/Rules/ReadingOrder.h"

#include <algorithm>
#include <numeric>

namespace DesignSystem::ReadingOrder {

QList<int> of(const QList<QRect>& frames)
{
    QList<int> byTop(frames.size());
    std::iota(byTop.begin(), byTop.end(), 0);
    std::stable_sort(byTop.begin(), byTop.end(),
                     [&](int a, int b) { return frames[a].top() < frames[b].top(); });

    QList<int> order;
    order.reserve(frames.size());
    auto line = byTop.begin();
    while (line != byTop.end()) {
        const int lineTop = frames[*line].top();
        int shortest = frames[*line].height();
        auto end = std::next(line);
        // After a box at top 0 with height 40, one at 15 with height 20 joins (15 < 20); the limit
        // then falls to 10, so another at 15 starts a new line.
        for (; end != byTop.end() && frames[*end].top() < lineTop + std::max(1, shortest / 2);
             ++end)
            shortest = std::min(shortest, frames[*end].height());
        QList<int> members(line, end);
        std::stable_sort(members.begin(), members.end(),
                         [&](int a, int b) { return frames[a].left() < frames[b].left(); });
        order += members;
        line = end;
    }
    return order;
}

} // namespace DesignSystem::ReadingOrder
