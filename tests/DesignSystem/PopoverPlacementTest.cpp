/*
 * Checks where a popover's top-left corner goes for a given anchor, size, window and gap. Each row
 * of the table is one call, and its expected point is worked out from the window's edges, which
 * are 100 to 1124 across and 50 to 750 down.
 */
#include "DesignSystem/Rules/PopoverPlacement.h"

#include <gtest/gtest.h>

using DesignSystem::PopoverPlacement;

TEST(PopoverPlacementTest, StaysInsideTheWindowBelowOrAboveItsAnchor)
{
    using H = PopoverPlacement::Horizontal;
    // A window of 1024×700 at (100, 50); the popover is 300×200 with a gap of 6.
    const QRect window(100, 50, 1024, 700);
    const QSize size(300, 200);
    // Centring uses QRect's whole-number centre: (500 + 539) / 2 = 519, less 150, gives 369, and
    // 60 + 30 + 6 gives 96. Near the bottom, 646 + 200 passes 750, so the popover goes above, at
    // 600 - 6 - 200 = 394. With the anchor at 380 both sides offer 324, and a height of 340 ends
    // up below, pulled up to 750 - 340 = 410.
    const struct Case {
        const char* name;
        QRect anchor;
        QSize size;
        H horizontal;
        QPoint expected;
    } cases[] = {
        {"centred under a toolbar button", {500, 60, 40, 30}, size, H::centred, {369, 96}},
        {"leading edge of a block", {400, 300, 200, 40}, size, H::leading, {400, 346}},
        {"pushed left off the window's right edge",
         {1100, 60, 20, 30},
         size,
         H::centred,
         {824, 96}},
        {"pushed right off the window's left edge", {105, 60, 20, 30}, size, H::centred, {100, 96}},
        {"above a block near the bottom", {400, 600, 200, 40}, size, H::leading, {400, 394}},
        {"grown taller than either side: kept inside, over its anchor",
         {400, 300, 200, 40},
         {300, 650},
         H::leading,
         {400, 100}},
        {"taller than below, still more room below: pulled up to fit",
         {400, 380, 200, 40},
         {300, 340},
         H::leading,
         {400, 410}},
        {"larger than the window: its top-left corner",
         {400, 300, 200, 40},
         {1200, 800},
         H::leading,
         {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint origin = PopoverPlacement::origin(c.anchor, c.size, window, 6, c.horizontal);
        EXPECT_EQ(origin, c.expected);
        // A popover larger than the window cannot be contained by it, so that case checks its
        // corner alone.
        if (c.size.width() <= window.width() && c.size.height() <= window.height()) {
            EXPECT_TRUE(window.contains(QRect(origin, c.size)));
        }
    }
}
