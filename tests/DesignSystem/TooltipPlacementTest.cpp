/*
 * Checks where a tooltip's top left corner lands for a given control, panel size, visible frame
 * and tooltips already up. The panel is centred under the control, 6 below it, moves above when
 * the bottom is too near, and keeps 4 from the side edges and from other tooltips.
 */
#include "DesignSystem/Rules/TooltipPlacement.h"

#include <gtest/gtest.h>

using namespace DesignSystem;

// A 1440 × 900 visible frame and an 80 × 20 panel over a control from x 100 to 140.
TEST(TooltipPlacementTest, BelowAboveAndClearOfOtherTooltips)
{
    struct Case {
        const char* name;
        QRectF source;
        QList<QRectF> occupied;
        QSizeF size;
        QPointF expected;
    };
    const QRectF visible(0, 0, 1440, 900);
    // Centring gives x = 120 - 40 = 80, and y = 400 + 6 = 406. With the control at y 870 the panel
    // would end at 916, past 900, so it goes to 870 - 20 - 6 = 844.
    const Case cases[] = {
        {"below the control", QRectF(100, 380, 40, 20), {}, {80, 20}, {80, 406}},
        {"below a tooltip already there",
         QRectF(100, 380, 40, 20),
         {QRectF(70, 426, 100, 24)},
         {80, 20},
         {80, 454}},
        {"above when the bottom is near", QRectF(100, 870, 40, 20), {}, {80, 20}, {80, 844}},
        {"kept inside the left edge", QRectF(0, 380, 20, 20), {}, {80, 20}, {4, 406}},
        {"kept inside the right edge", QRectF(1420, 380, 20, 20), {}, {80, 20}, {1356, 406}},
        {"wider than the screen ends inside the right edge",
         QRectF(100, 380, 40, 20),
         {},
         {1500, 20},
         {-64, 406}},
        {"a tooltip in another column is ignored",
         QRectF(100, 380, 40, 20),
         {QRectF(400, 406, 80, 20)},
         {80, 20},
         {80, 406}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TooltipPlacement::origin(c.source, c.size, visible, c.occupied, 4), c.expected);
    }
}

TEST(TooltipPlacementTest, AboveStacksOverATooltipInTheWayAndWithoutAScreenUsesZeroFrame)
{
    const QRectF visible(0, 0, 1440, 900);
    const QPointF above = TooltipPlacement::origin(QRectF(100, 870, 40, 20), {80, 20}, visible,
                                                   {QRectF(80, 840, 80, 20)}, 4);
    // The place at 844 overlaps the tooltip at 840 to 860, so the panel moves to 840 - 20 - 4.
    EXPECT_EQ(above, QPointF(80, 816));
    const QPointF nowhere =
        TooltipPlacement::origin(QRectF(100, 380, 40, 20), {80, 20}, QRectF(), {}, 4);
    // An empty frame ends at 0: x = 0 - 80 - 4, and y = 380 - 20 - 6.
    EXPECT_EQ(nowhere, QPointF(-84, 354));
}
