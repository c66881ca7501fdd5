#include "Platform/Core/ListDifference.h"

namespace Platform {

namespace {

// Which of `values` (distinct) form a longest increasing run, by patience sorting: O(n log n).
QList<bool> longestIncreasingRun(const QList<int>& values)
{
    QList<int> tails; // tails[k]: the index in `values` of the smallest end of a run of k + 1
    QList<int> previous(values.size(), -1);
    for (int i = 0; i < int(values.size()); ++i) {
        const auto at = std::lower_bound(tails.cbegin(), tails.cend(), values[i],
                                         [&](int tail, int value) { return values[tail] < value; });
        const qsizetype length = at - tails.cbegin();
        if (length > 0)
            previous[i] = tails[length - 1];
        if (length == tails.size())
            tails.push_back(i);
        else
            tails[length] = i;
    }
    QList<bool> inRun(values.size(), false);
    for (int i = tails.isEmpty() ? -1 : tails.last(); i >= 0; i = previous[i])
        inRun[i] = true;
    return inRun;
}

} // namespace

ListDifference ListDifference::replacement()
{
    ListDifference difference;
    difference.resets = true;
    return difference;
}

QList<ListDifference::Range> ListDifference::runs(const QList<bool>& marked)
{
    QList<Range> found;
    for (int i = 0; i < int(marked.size()); ++i) {
        if (!marked[i])
            continue;
        if (!found.isEmpty() && found.last().last == i - 1)
            found.last().last = i;
        else
            found.push_back({i, i});
    }
    return found;
}

ListDifference ListDifference::fromMatches(int beforeCount, const QList<int>& beforeIndexOf,
                                           const QList<bool>& changedAfter)
{
    const int afterCount = int(beforeIndexOf.size());
    QList<int> afterIndexOf(beforeCount, -1);
    for (int i = 0; i < afterCount; ++i) {
        const int was = beforeIndexOf[i];
        if (was < 0)
            continue;
        if (was >= beforeCount || afterIndexOf[was] >= 0)
            return replacement(); // matched twice: not a list of distinct items
        afterIndexOf[was] = i;
    }

    // The rows that stay, in their old order, named by their index in the new list.
    QList<int> staying;
    for (const int to : afterIndexOf) {
        if (to >= 0)
            staying.push_back(to);
    }
    const QList<bool> inRun = longestIncreasingRun(staying);
    QList<bool> keepsPlace(beforeIndexOf.size(), false);
    int placesKept = 0;
    for (int k = 0; k < int(staying.size()); ++k) {
        if (inRun[k]) {
            keepsPlace[staying[k]] = true;
            ++placesKept;
        }
    }
    if (placesKept * 2 < afterCount)
        return replacement();

    ListDifference difference;
    for (int end = beforeCount; end > 0;) {
        if (afterIndexOf[end - 1] >= 0) {
            --end;
            continue;
        }
        int first = end - 1;
        while (first > 0 && afterIndexOf[first - 1] < 0)
            --first;
        difference.steps.push_back({Step::Kind::remove, first, end - first, 0});
        end = first;
    }

    // Rows out of place move one by one, each found by a search of the list.
    if (difference.steps.size() + size_t(staying.size() - placesKept) > size_t(mostSteps))
        return replacement();

    // Each row that moves goes right after the row before it in the new order, which by then
    // is in its final place relative to every row before it.
    QList<int> current = staying;
    int previous = -1;
    for (int i = 0; i < afterCount; ++i) {
        if (beforeIndexOf[i] < 0)
            continue;
        if (!keepsPlace[i]) {
            const int from = int(current.indexOf(i));
            const int after = previous < 0 ? -1 : int(current.indexOf(previous));
            const int to = from < after ? after : after + 1;
            if (from != to) {
                difference.steps.push_back({Step::Kind::move, from, 1, to});
                current.move(from, to);
            }
        }
        previous = i;
    }

    for (int first = 0; first < afterCount;) {
        if (beforeIndexOf[first] >= 0) {
            ++first;
            continue;
        }
        int end = first + 1;
        while (end < afterCount && beforeIndexOf[end] < 0)
            ++end;
        difference.steps.push_back({Step::Kind::insert, first, end - first, 0});
        first = end;
    }
    if (difference.steps.size() > size_t(mostSteps))
        return replacement();

    QList<bool> stayedAndChanged(beforeIndexOf.size(), false);
    for (int i = 0; i < afterCount; ++i)
        stayedAndChanged[i] = beforeIndexOf[i] >= 0 && changedAfter.value(i);
    difference.changed = runs(stayedAndChanged);
    return difference;
}

} // namespace Platform
