/*
 * Checks the steps that lead from one list to another by replaying them on a copy of the old list
 * and comparing the outcome with the new one. Steps come as removals, then moves, then insertions,
 * and each is checked against the rows as the earlier steps left them. A difference that resets
 * carries no steps and no changed rows. Changed rows are reported apart from the steps, as runs of
 * indices in the new list.
 */
#include "Platform/Core/ListDifference.h"

#include <QSet>
#include <gtest/gtest.h>

using Platform::ListDifference;
using Step = ListDifference::Step;

namespace {

// Makes each character one row, so that a case can be written and read as a short string.
QList<QChar> letters(const char* text)
{
    QList<QChar> list;
    for (const char* c = text; *c; ++c)
        list << QChar::fromLatin1(*c);
    return list;
}

QString joined(const QList<QChar>& list)
{
    return QString(list.constData(), list.size());
}

} // namespace

TEST(ListDifferenceTest, ItsStepsLeadFromTheOldListToTheNewOne)
{
    struct Case {
        const char* name;
        const char* before;
        const char* after;
        bool resets;
        // The smallest number of moves that will do, not just a number that works.
        int moves;
    };
    // In the case that does everything at once, a and e leave "abcdefgh", which gives "bcdfgh".
    // One move of c behind d gives "bdcfgh", and inserting X and Y gives "bXdcfYgh".
    const QList<Case> cases{
        {"nothing changes", "abcdef", "abcdef", false, 0},
        {"a search narrows the list", "abcdefghij", "cfg", false, 0},
        {"the first row goes", "abcdef", "bcdef", false, 0},
        {"a row comes in the middle", "abcdef", "abcXdef", false, 0},
        {"rows come at both ends", "bcde", "XbcdeY", false, 0},
        {"one row moves up", "abcdef", "eabcdf", false, 1},
        {"one row moves down", "abcdef", "bcdeaf", false, 1},
        {"the last row becomes the first", "abcdef", "fabcde", false, 1},
        {"two rows swap", "abcdef", "abcedf", false, 1},
        {"rows removed, moved and inserted at once", "abcdefgh", "bXdcfYgh", false, 1},
        {"the list is emptied", "abc", "", false, 0},
        {"a first fill resets", "", "abc", true, 0},
        {"another list altogether resets", "abcd", "wxyz", true, 0},
        {"an order turned around resets", "abcdef", "fedcba", true, 0},
        {"a row twice in the new list resets", "abc", "abca", true, 0},
        {"a row twice in the old list resets", "abca", "abc", true, 0},
    };
    // b and c occur in the old lists, while X only ever arrives as a new row. X is here to show
    // that an inserted row is not also reported as changed.
    const QSet<QChar> edited{QLatin1Char('b'), QLatin1Char('c'), QLatin1Char('X')};
    const std::function<bool(const QChar&)> changed = [&](const QChar& c) {
        return edited.contains(c);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QChar> before = letters(c.before);
        const QList<QChar> after = letters(c.after);
        const ListDifference difference = ListDifference::between(before, after, changed);
        ASSERT_EQ(difference.resets, c.resets);
        if (c.resets) {
            EXPECT_TRUE(difference.steps.empty());
            EXPECT_TRUE(difference.changed.isEmpty()) << "a reset redraws every row";
            continue;
        }

        QList<QChar> rows = before;
        int moves = 0;
        // Comparing kinds as numbers relies on the enumerators being declared in the order remove,
        // move, insert.
        Step::Kind phase = Step::Kind::remove;
        for (const Step& step : difference.steps) {
            EXPECT_GE(int(step.kind), int(phase)) << "removals, then moves, then insertions";
            phase = step.kind;
            ASSERT_GE(step.first, 0);
            // An insertion may start right behind the last row: with 3 rows, two more at index 3
            // give 5 <= 5. Other steps must lie wholly within the present rows.
            ASSERT_LE(step.first + step.count, step.kind == Step::Kind::insert
                                                   ? int(rows.size()) + step.count
                                                   : int(rows.size()));
            if (step.kind == Step::Kind::remove) {
                for (int i = step.first; i < step.first + step.count; ++i)
                    EXPECT_FALSE(after.contains(rows[i])) << "only rows that leave are removed";
            }
            if (step.kind == Step::Kind::insert) {
                // The indices of an insertion are looked up in the new list, whereas those of a
                // removal refer to the rows as they stand.
                for (int i = step.first; i < step.first + step.count; ++i)
                    EXPECT_FALSE(before.contains(after[i])) << "only new rows are inserted";
            }
            moves += step.kind == Step::Kind::move;
            // Applied only after the checks, because they need the rows from before this step.
            ListDifference::apply(step, rows, after);
        }
        EXPECT_EQ(joined(rows), joined(after));
        EXPECT_EQ(moves, c.moves) << "no row moves that need not";

        // Worked out independently of the steps. For "abcdef" to "abcXdef" the rows b and c count
        // but X does not, which leaves the single run 1 to 2.
        QList<bool> expected(after.size(), false);
        for (int i = 0; i < int(after.size()); ++i)
            expected[i] = before.contains(after[i]) && edited.contains(after[i]);
        EXPECT_EQ(difference.changed, ListDifference::runs(expected))
            << "rows that stayed and changed, in the new list's indices";
    }
}

TEST(ListDifferenceTest, ChangedRowsComeAsRunsOfNeighbours)
{
    // Both ends of a range are included: indices 1 and 2 form one run, and index 4 alone becomes 4
    // to 4.
    EXPECT_EQ(ListDifference::runs({false, true, true, false, true}),
              (QList<ListDifference::Range>{{1, 2}, {4, 4}}));
    EXPECT_TRUE(ListDifference::runs({false, false}).isEmpty());

    const QList<int> rows{1, 2, 3, 4, 5};
    const ListDifference unchanged = ListDifference::between(rows, rows);
    EXPECT_TRUE(unchanged.isEmpty());
}

TEST(ListDifferenceTest, ALongListChangedInTooManyPlacesResets)
{
    // Every other row leaves: one removal per row that leaves.
    for (const int leaving : {ListDifference::mostSteps, ListDifference::mostSteps + 1}) {
        SCOPED_TRACE(leaving);
        QList<int> before, after;
        // The even numbers leave, so no two leaving rows are neighbours and their removals cannot
        // merge. With 3 leaving, 0 to 5 becomes 1, 3, 5 in three steps.
        for (int i = 0; i < 2 * leaving; ++i) {
            before << i;
            if (i % 2)
                after << i;
        }
        const ListDifference difference = ListDifference::between(before, after);
        // The limit itself is still allowed; one step more resets.
        EXPECT_EQ(difference.resets, leaving > ListDifference::mostSteps);
        if (!difference.resets) {
            EXPECT_EQ(difference.steps.size(), size_t(leaving));
        }
    }
}
