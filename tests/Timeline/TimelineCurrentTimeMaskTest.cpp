/*
 * Checks the mask that tells where the current-time line is seen among overlapping cards. Cases
 * render up to two regions and sample four points, where full alpha means that the line shows. The
 * topmost region at a point decides: a selected one hides the line, an unselected one lets it
 * through even with a selected card beneath.
 */
#include "Timeline/Widgets/TimelineCurrentTimeMask.h"

#include <gtest/gtest.h>

namespace {

bool lineShowsAt(const QImage& mask, int x, int y)
{
    return qAlpha(mask.pixel(x, y)) == 255;
}

} // namespace

TEST(TimelineCurrentTimeMask, TheTopmostCardDecidesWhereTheLineShows)
{
    // The cards share x 60 to 110 and y 20 to 50. Of the points sampled below, (30, 30) lies only
    // in the back card, (80, 35) in both, (140, 55) only in the front card and (190, 90) in
    // neither.
    const QRectF back(10, 10, 100, 40);
    const QRectF front(60, 20, 100, 40);
    struct Case {
        const char* name;
        QList<TimelineCardRegion> regions;
        // Inside only the back card, inside both, inside only the front card, outside.
        std::array<bool, 4> shows;
    };
    const Case cases[] = {
        {"none", {}, {true, true, true, true}},
        {"none selected", {{back, false, 0, 8}, {front, false, 1, 8}}, {true, true, true, true}},
        {"selected under an unselected card",
         {{back, true, 0, 8}, {front, false, 1, 8}},
         {false, true, true, true}},
        {"selected over an unselected card",
         {{back, false, 1, 8}, {front, true, 2, 8}},
         {true, false, false, true}},
        {"equal ranks, the later paints last",
         {{back, true, 0, 8}, {front, false, 0, 8}},
         {false, true, true, true}},
        {"both selected", {{back, true, 0, 8}, {front, true, 1, 8}}, {false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage mask = TimelineCurrentTimeMask::render(QSize(200, 100), c.regions);
        EXPECT_EQ(lineShowsAt(mask, 30, 30), c.shows[0]);
        EXPECT_EQ(lineShowsAt(mask, 80, 35), c.shows[1]);
        EXPECT_EQ(lineShowsAt(mask, 140, 55), c.shows[2]);
        EXPECT_EQ(lineShowsAt(mask, 190, 90), c.shows[3]);
    }
    // The rounded corner of a selected card lets the line through.
    const QImage corner = TimelineCurrentTimeMask::render(QSize(200, 100), {{back, true, 0, 8}});
    EXPECT_TRUE(lineShowsAt(corner, 10, 10));
}
