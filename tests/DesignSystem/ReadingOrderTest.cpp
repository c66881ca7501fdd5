/*
 * Checks the order in which a set of rectangles is read. Each answer is a list of indexes into the
 * frames given, so {1, 0} means the second frame comes first.
 */
#include "DesignSystem/Rules/ReadingOrder.h"

#include <gtest/gtest.h>

namespace {

struct ReadingCase {
    const char* name;
    QList<QRect> frames;
    QList<int> order;
};

// A top at 133 stays on the line of boxes that start at 132, so the field at left 20 leads. A top
// at 11 is past the middle of a box from 0 to 20, so it comes after that box although it lies
// further left.
TEST(ReadingOrder, LinesFromTheTopAndLeftToRightWithinEach)
{
    const QList<ReadingCase> cases{
        {"made bottom first", {{0, 100, 50, 20}, {0, 0, 50, 20}}, {1, 0}},
        {"a field a pixel below its chips stays on their line",
         {{300, 132, 60, 24}, {20, 133, 200, 28}, {400, 132, 60, 24}},
         {1, 0, 2}},
        {"a tall handle beside short rows takes its own place, not their lines",
         {{0, 61, 4, 700}, {400, 69, 24, 24}, {20, 73, 80, 24}, {20, 109, 300, 30}},
         {0, 1, 2, 3}},
        {"a box starting in the lower half of the line starts a new one",
         {{200, 0, 50, 20}, {0, 11, 50, 20}},
         {0, 1}},
        {"a grid reads row by row",
         {{200, 0, 90, 90}, {0, 100, 90, 90}, {0, 0, 90, 90}, {200, 100, 90, 90}},
         {2, 0, 1, 3}},
        {"nothing", {}, {}},
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DesignSystem::ReadingOrder::of(c.frames), c.order);
    }
}

} // namespace
