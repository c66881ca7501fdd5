// How one ordered list of distinct items became another, told as the steps a list model
// signals instead of a reset. Items are matched by identity (equal items are the same row);
// whether a row that stayed shows something new is the caller's to say.
//
// The steps come in this order, and each index is relative to the list as the steps before it
// left it:
//   1. removals, from the last range to the first: rows [first, first + count) of the old
//      list, none of which is in the new one;
//   2. moves, one row each: the row at `first` goes to `to`, its index once moved. The rows
//      that keep their place are a longest run the two lists share in order, so no row moves
//      that need not;
//   3. insertions, from the first range to the last: the rows [first, first + count) of the
//      new list, at those same indices.
// After the last step the list is the new one. `changed` then holds, as ascending runs of
// indices in the new list, the rows that were in the old list too and whose contents changed.
//
// Not worth signalling (`resets`, with no steps and nothing changed):
//   - fewer than half of the new list's rows keep their place (a first fill, a list replaced
//     by another, an order mostly turned around): little is left that a view would keep;
//   - more than `mostSteps` steps (rows scattered through a long list): each step shifts the
//     rows after it and makes the view adjust, and at 10,000 rows a thousand steps already
//     cost about twice the reset;
//   - an item appears twice in one list.
#pragma once

#include <QHash>
#include <QList>
#include <algorithm>
#include <functional>
#include <vector>

namespace Platform {

struct ListDifference {
    struct Step {
        enum class Kind { remove, move, insert };
        Kind kind = Kind::remove;
        int first = 0;
        int count = 1; // a move's is always 1
        int to = 0;    // a move's destination
        friend bool operator==(const Step&, const Step&) = default;
    };
    // The rows first to last, both included.
    struct Range {
        int first = 0;
        int last = 0;
        friend bool operator==(const Range&, const Range&) = default;
    };

    static constexpr int mostSteps = 1000;

    bool resets = false;
    std::vector<Step> steps;
    QList<Range> changed;

    bool isEmpty() const { return !resets && steps.empty() && changed.isEmpty(); }

    // The difference from `before` to `after`; `contentChanged` is asked about the rows that
    // stay, and may be empty when none changed.
    template <class T>
    static ListDifference between(const QList<T>& before, const QList<T>& after,
                                  const std::function<bool(const T&)>& contentChanged = {})
    {
        QHash<T, int> placeBefore;
        placeBefore.reserve(before.size());
        for (int i = 0; i < int(before.size()); ++i) {
            if (placeBefore.contains(before[i]))
                return replacement();
            placeBefore.insert(before[i], i);
        }
        QList<int> beforeIndexOf;
        beforeIndexOf.reserve(after.size());
        QList<bool> changedAfter(after.size(), false);
        for (int i = 0; i < int(after.size()); ++i) {
            const int was = placeBefore.value(after[i], -1);
            beforeIndexOf.push_back(was);
            if (was >= 0 && contentChanged)
                changedAfter[i] = contentChanged(after[i]);
        }
        return fromMatches(int(before.size()), beforeIndexOf, changedAfter);
    }

    // The same from the matching alone: `beforeIndexOf[i]` is where the new list's row i was
    // in the old list (-1: it is new), `changedAfter[i]` whether that row's contents changed.
    static ListDifference fromMatches(int beforeCount, const QList<int>& beforeIndexOf,
                                      const QList<bool>& changedAfter);

    // A difference that replaces every row.
    static ListDifference replacement();
    // The runs of consecutive rows that `marked` holds, ascending.
    static QList<Range> runs(const QList<bool>& marked);

    // Carries out one step on `rows`, taking inserted rows from `after`.
    template <class T> static void apply(const Step& step, QList<T>& rows, const QList<T>& after)
    {
        switch (step.kind) {
        case Step::Kind::remove:
            rows.remove(step.first, step.count);
            break;
        case Step::Kind::move:
            rows.move(step.first, step.to);
            break;
        case Step::Kind::insert:
            rows.insert(step.first, step.count, T());
            std::copy(after.cbegin() + step.first, after.cbegin() + step.first + step.count,
                      rows.begin() + step.first);
            break;
        }
    }
};

} // namespace Platform
