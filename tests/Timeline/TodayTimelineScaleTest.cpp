/*
 * Checks the scale that gives hours with cards more height than empty ones, the hour ticks and the
 * ruler's opening scroll position. An hour is 84 high inside the occupied span and 22 outside it,
 * after a margin of 12 at the top.
 */
#include "Timeline/TodayTimelineScale.h"

#include "TestCalendar.h"
#include "TestTime.h"

#include <gtest/gtest.h>

using namespace TestSupport;

namespace {

QDateTime scaleDay(int hour, int minute = 0)
{
    // Hours are added as seconds from midnight, so values outside the day work too: 24 is the next
    // midnight and -3 is 21:00 the day before.
    return inSaoPauloMarch2026(10, 0).addSecs(hour * 3600 + minute * 60);
}

const TimelineInterval scaleWindow{scaleDay(0), scaleDay(24)};

} // namespace

TEST(TodayTimelineScale, OccupiedSpanRoundsOutwardsAndClips)
{
    struct Case {
        const char* name;
        QList<TimelineInterval> cards;
        std::optional<std::pair<double, double>> span;
    };
    // There is one span at most, from the first card's hour to the last one's end, gaps included:
    // 9:10 to 9:40 and 14:00 to 14:20 give 9 to 15.
    const Case cases[] = {
        {"none", {}, std::nullopt},
        {"zero length and outside",
         {{scaleDay(5), scaleDay(5)}, {scaleDay(25), scaleDay(26)}},
         std::nullopt},
        {"across midnight", {{scaleDay(23, 30), scaleDay(24, 30)}}, std::pair{23.0, 24.0}},
        {"two cards",
         {{scaleDay(9, 10), scaleDay(9, 40)}, {scaleDay(14), scaleDay(14, 20)}},
         std::pair{9.0, 15.0}},
        {"before the window", {{scaleDay(-2), scaleDay(1, 30)}}, std::pair{0.0, 2.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TodayTimelineScale(scaleWindow, c.cards).occupiedHours(), c.span);
    }
}

TEST(TodayTimelineScale, PositionsFollowTheWorkedExampleAndInvertBack)
{
    const TodayTimelineScale scale(scaleWindow, {{scaleDay(9, 10), scaleDay(11, 50)}});
    ASSERT_EQ(scale.occupiedHours(), (std::pair{9.0, 12.0}));
    // 9:00 lies at 12 + 9 * 22 = 210, 10:30 at 210 + 1.5 * 84 = 336 and noon at 462. Times outside
    // the window stop at its ends.
    const std::pair<QDateTime, double> points[] = {
        {scaleDay(0), 12},   {scaleDay(9), 210}, {scaleDay(10, 30), 336}, {scaleDay(12), 462},
        {scaleDay(24), 726}, {scaleDay(-3), 12}, {scaleDay(30), 726},
    };
    for (const auto& [date, y] : points) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        EXPECT_DOUBLE_EQ(scale.y(date), y);
    }
    for (int minute = 0; minute < 24 * 60; minute += 37)
        EXPECT_LE(std::abs(scale.date(scale.y(scaleDay(0, minute))).msecsTo(scaleDay(0, minute))),
                  1);
    EXPECT_EQ(scale.date(-50), scaleDay(0));
    EXPECT_EQ(scale.date(5000), scaleDay(24));
    // Without cards the whole day is narrow: 12 + 24 * 22 = 540.
    EXPECT_DOUBLE_EQ(TodayTimelineScale(scaleWindow, {}).y(scaleDay(24)), 540);
}

TEST(TodayTimelineScale, TicksAndUnscaledPositions)
{
    const QList<QDateTime> ticks = TodayRulerLayout::hourTicks(scaleWindow, saoPauloCalendar);
    ASSERT_EQ(ticks.size(), 25);
    EXPECT_EQ(ticks.first(), scaleDay(0));
    EXPECT_EQ(ticks.last(), scaleDay(24));
    // Without a scale each hour takes the full 84, so 10:30 lies at 12 + 10.5 * 84 = 894.
    EXPECT_DOUBLE_EQ(
        TodayTimelineCardLayout::yPosition(scaleDay(10, 30), scaleWindow, std::nullopt), 894);
}

TEST(TodayRulerLayout, TheRulerOpensWithTheCurrentTimeAThirdOfTheWayDown)
{
    struct Case {
        const char* name;
        double nowY;
        double viewport;
        double content;
        double scroll;
    };
    const Case cases[] = {
        {"mid-day", 900, 600, 2400, 700},
        {"early morning stays at the top", 100, 600, 2400, 0},
        {"late evening stops at the end", 2350, 600, 2400, 1800},
        {"a day shorter than the view", 300, 600, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The position is nowY less a third of the viewport, 900 - 200 = 700, kept between 0 and
        // content less viewport, here 2400 - 600 = 1800. Content shorter than the view gives 0.
        EXPECT_DOUBLE_EQ(TodayRulerLayout::openingScrollY(c.nowY, c.viewport, c.content), c.scroll);
    }
}
