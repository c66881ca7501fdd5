/*
 * Renders a one-pixel-high Divider into an image and checks, column by column, which pixels the
 * line covers.
 */
#include "DesignSystem/Controls/Divider.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace DesignSystem;

// The hairline starts its indent in from the leading edge, which is the right one in a
// right-to-left layout.
TEST(DividerTest, TheLineStartsItsIndentInFromTheLeadingEdge)
{
    struct Case {
        const char* name;
        Qt::LayoutDirection direction;
        int firstDrawn;
        int lastDrawn;
    };
    // An indent of 46 in a width of 100 leaves 54 pixels: columns 46 to 99, or 0 to 53 when
    // mirrored.
    const Case cases[] = {
        {"left to right", Qt::LeftToRight, 46, 99},
        {"right to left", Qt::RightToLeft, 0, 53},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Divider divider(46);
        divider.setLayoutDirection(c.direction);
        divider.resize(100, 1);
        QImage image(divider.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // Empty render flags leave out the window background, which could otherwise mark the
        // transparent columns.
        divider.render(&image, {}, {}, QWidget::RenderFlags());
        for (int x = 0; x < 100; ++x) {
            const bool drawn = x >= c.firstDrawn && x <= c.lastDrawn;
            EXPECT_EQ(image.pixelColor(x, 0).alpha() > 0, drawn) << "x = " << x;
        }
    }
}
