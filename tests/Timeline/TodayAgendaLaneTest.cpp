/*
 * Checks the layout rules behind the day's cards: side-by-side columns, agenda order, paint order
 * and where a title has to stop. Plain values go in and plain results come out, so nothing here
 * needs a window or an event loop. The lane checks rely on placements coming back in the order of
 * the input.
 */
#include "Timeline/TodayAgendaLane.h"
#include "Timeline/TimelineCardRegion.h"

#include "TestCalendar.h"
#include "TestTime.h"

#include <gtest/gtest.h>

using namespace TestSupport;

namespace {

TodayAgendaLaneMeasurement laneCard(const char* id, double y, double height,
                                    std::optional<QDateTime> created = std::nullopt)
{
    return {QString::fromLatin1(id), y, height, created};
}

struct LaneResult {
    double left;
    double width;
    int rank;
};

void expectLanes(const QList<TodayAgendaLaneMeasurement>& cards, const QList<LaneResult>& expected)
{
    // Placements are matched to expectations by position, so they must keep the input's order even
    // when the lanes run otherwise. A wrong count ends only this helper; the calling test goes on
    // to its next case.
    const auto placed = TodayAgendaLaneLayoutLogic::placements(cards);
    ASSERT_EQ(placed.size(), expected.size());
    for (qsizetype i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(placed[i].id.toStdString());
        EXPECT_DOUBLE_EQ(placed[i].leftFraction, expected[i].left);
        EXPECT_DOUBLE_EQ(placed[i].widthFraction, expected[i].width);
        EXPECT_EQ(placed[i].rank, expected[i].rank);
    }
}

} // namespace

TEST(TodayAgendaLaneLayoutLogic, LaysOverlappingCardsSideBySide)
{
    const QDateTime early = inSaoPauloMarch2026(1, 8);
    const QDateTime later = inSaoPauloMarch2026(1, 9);
    // C starts under A's end, so it takes A's column beside B.
    expectLanes(
        {laneCard("A", 0, 100, early), laneCard("B", 50, 100, later), laneCard("C", 120, 50)},
        {{0, 0.5, 0}, {0.5, 0.5, 1}, {0, 0.5, 0}});
    // A ends at 42, exactly where B begins. Touching is not overlapping, so both keep the full
    // width.
    expectLanes({laneCard("A", 0, 42), laneCard("B", 42, 42)}, {{0, 1, 0}, {0, 1, 0}});
    // At the same position a card with a creation time goes before one without, so B takes the
    // first lane although A is listed first.
    expectLanes({laneCard("A", 0, 42), laneCard("B", 0, 42, early)}, {{0.5, 0.5, 1}, {0, 0.5, 0}});
    // Z has no height, so it overlaps nothing, even at 20 inside A's 0 to 100.
    expectLanes({laneCard("A", 0, 100), laneCard("Z", 20, 0)}, {{0, 1, 0}, {0, 1, 0}});
    // All three meet between 20 and 70, so each gets a third. T keeps lane 0 although only M has a
    // creation time: the starting position counts first.
    expectLanes({laneCard("T", 0, 100), laneCard("M", 10, 60, early), laneCard("S", 20, 60)},
                {{0, 1.0 / 3, 0}, {1.0 / 3, 1.0 / 3, 1}, {2.0 / 3, 1.0 / 3, 2}});
    // D comes after B and C have ended beside A, so it widens over both their columns.
    expectLanes(
        {laneCard("A", 0, 100), laneCard("B", 0, 30), laneCard("C", 10, 30), laneCard("D", 50, 30)},
        {{0, 1.0 / 3, 0}, {1.0 / 3, 1.0 / 3, 1}, {2.0 / 3, 1.0 / 3, 2}, {1.0 / 3, 2.0 / 3, 1}});
}

TEST(TodayAgendaLaneLayoutLogic, NoTwoOverlappingCardsShareAnyWidth)
{
    // A crowded day: starts every 11 minutes or so, lengths from 15 minutes to 2 hours.
    QList<TodayAgendaLaneMeasurement> cards;
    // 331 shares no factor with 900, so the 120 starts all differ, while heights run from 15 to
    // 119. Card 3, for instance, starts at 993 % 900 = 93 and is 15 + 111 % 105 = 21 high.
    for (int i = 0; i < 120; ++i)
        cards.append({QStringLiteral("card%1").arg(i), double((i * 331) % 900),
                      double(15 + (i * 37) % 105), std::nullopt});
    const QList<TodayAgendaLanePlacement> placed = TodayAgendaLaneLayoutLogic::placements(cards);
    ASSERT_EQ(placed.size(), cards.size());
    for (qsizetype a = 0; a < placed.size(); ++a) {
        EXPECT_GE(placed[a].leftFraction, 0);
        // Fractions such as thirds are not exact in binary, so a sum may pass 1 by a rounding
        // error.
        EXPECT_LE(placed[a].leftFraction + placed[a].widthFraction, 1 + 1e-9);
        for (qsizetype b = a + 1; b < placed.size(); ++b) {
            if (!TodayAgendaLaneLayoutLogic::overlaps(cards[a], cards[b]))
                continue;
            const double endA = placed[a].leftFraction + placed[a].widthFraction;
            const double endB = placed[b].leftFraction + placed[b].widthFraction;
            EXPECT_TRUE(endA <= placed[b].leftFraction + 1e-9 ||
                        endB <= placed[a].leftFraction + 1e-9)
                << cards[a].id.toStdString() << " and " << cards[b].id.toStdString();
        }
    }
}

TEST(TodayAgendaLaneLayoutLogic, SharedIDsTakeTheFirstLaneAndTheMapKeepsTheFirst)
{
    // The two X cards overlap from 10 to 40, yet sharing an ID they both get rank 0. The map then
    // holds X once, with the first card's y of 0, and Y.
    const auto placed = TodayAgendaLaneLayoutLogic::placements(
        {laneCard("X", 0, 40), laneCard("X", 10, 60), laneCard("Y", 200, 10)});
    EXPECT_EQ(placed[0].rank, 0);
    EXPECT_EQ(placed[1].rank, 0);
    const auto map = TodayAgendaLaneLayoutLogic::byID(placed);
    ASSERT_EQ(map.size(), 2);
    EXPECT_DOUBLE_EQ(map.value(QStringLiteral("X")).y, 0);
}

TEST(TodayAgendaLaneLogic, OrdersTheAgendaTopToBottom)
{
    TimelineMarker meeting;
    meeting.id = QStringLiteral("apple:m");
    meeting.date = inSaoPauloMarch2026(10, 10);
    meeting.endDate = inSaoPauloMarch2026(10, 11);
    const QList<TodayAgendaTask> tasks = {
        {QStringLiteral("yesterday"), inSaoPauloMarch2026(9, 9), 0, 0, std::nullopt},
        {QStringLiteral("b"), std::nullopt, 2.0, 0, std::nullopt},
        {QStringLiteral("a"), std::nullopt, 1.5, 0, std::nullopt},
        {QStringLiteral("ten"), inSaoPauloMarch2026(10, 10), 0, 0, std::nullopt},
    };
    // Today's timed entries come first, and at 10:00 the meeting goes before the task. Yesterday's
    // task follows, then the tasks without a time by their third value, 1.5 before 2.0.
    const auto entries = TodayAgendaLaneLogic::entries(
        tasks, {meeting}, inSaoPauloMarch2026(10, 12), saoPauloCalendar);
    QStringList ids;
    for (const TodayAgendaEntry& entry : entries)
        ids.append(entry.id());
    EXPECT_EQ(ids, (QStringList{QStringLiteral("timeline:apple:m"), QStringLiteral("task:ten"),
                                QStringLiteral("task:yesterday"), QStringLiteral("task:a"),
                                QStringLiteral("task:b")}));
    EXPECT_EQ(TodayAgendaLaneLogic::taskIDs(entries),
              (QStringList{QStringLiteral("ten"), QStringLiteral("yesterday"), QStringLiteral("a"),
                           QStringLiteral("b")}));
}

TEST(TimelineCardRegion, PaintsByRankThenPosition)
{
    const QList<TimelineCardRegion> regions = {{QRectF(), true, 2, 8},
                                               {QRectF(), false, 0, 8},
                                               {QRectF(), false, 1, 8},
                                               {QRectF(), true, 0, 8}};
    // Indexes 1 and 3 share rank 0 and keep list order; rank 1 and rank 2 follow. The flag does
    // not lift index 3 above a higher rank.
    EXPECT_EQ(TimelineCardRegion::paintOrder(regions), (QList<int>{1, 3, 2, 0}));
}

TEST(TimelineCardRegion, TextEndsWhereACardAboveBeginsOverItsTitle)
{
    // A one-hour task at lane 0, a routine cascaded over its top at lane 1, a third card at
    // lane 2 over both, a card below the task's title band and a card alone.
    const QList<TimelineCardRegion> regions = {{QRectF(0, 0, 420, 84), false, 0, 8},
                                               {QRectF(140, 4, 280, 16), false, 1, 8},
                                               {QRectF(280, 0, 140, 18), false, 2, 8},
                                               {QRectF(200, 70, 220, 16), false, 1, 8},
                                               {QRectF(0, 200, 420, 40), false, 0, 8}};
    const struct {
        int index;
        double end;
    } cases[] = {{0, 140}, {1, 280}, {2, 420}, {3, 420}, {4, 420}};
    // With a title band of 44, card 3, which starts at 70, leaves card 0's title alone. Cards 1
    // and 2 both cover that band, and the leftmost edge, 140, wins. A card with nothing above it
    // ends at its own right edge, 420.
    const QList<double> ends = TimelineCardRegion::textEnds(regions, 44);
    ASSERT_EQ(ends.size(), regions.size());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_DOUBLE_EQ(ends[c.index], c.end);
    }
    // A card lying under a later card of equal rank is covered too; the later one is not.
    const QList<TimelineCardRegion> equal = {{QRectF(0, 0, 300, 30), false, 1, 8},
                                             {QRectF(100, 0, 200, 30), false, 1, 8}};
    EXPECT_EQ(TimelineCardRegion::textEnds(equal, 44), (QList<double>{100, 300}));
}

TEST(TimelineCardRegion, ATallCardFromFarAboveEndsTheTitlesItReaches)
{
    // A long card at lane 1 from the top of the day, many short cards at lane 0 along it, and
    // one last card below where it ends: the long card covers the titles it passes over, and one
    // ending exactly where a title begins does not.
    QList<TimelineCardRegion> regions = {{QRectF(200, 0, 220, 600), false, 1, 8}};
    // The short cards start at 0, 50 and so on to 550, all beside the long card's 0 to 600. The
    // long card is listed first yet covers them, because its rank is higher.
    for (int card = 0; card < 12; ++card)
        regions.append({QRectF(0, 50.0 * card, 420, 40), false, 0, 8});
    regions.append({QRectF(0, 600, 420, 40), false, 0, 8});
    const QList<double> ends = TimelineCardRegion::textEnds(regions, 44);
    ASSERT_EQ(ends.size(), regions.size());
    EXPECT_DOUBLE_EQ(ends[0], 420);
    for (int card = 1; card <= 12; ++card) {
        SCOPED_TRACE(card);
        EXPECT_DOUBLE_EQ(ends[card], 200);
    }
    EXPECT_DOUBLE_EQ(ends[13], 420);
}
