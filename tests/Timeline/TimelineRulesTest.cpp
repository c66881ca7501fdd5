/*
 * Pins down the small rules behind the timeline: card sizes, spoken and shown times, the question
 * before a meeting link opens, the stored filter text, the snapping of a dragged draft and the
 * planning of the queue. The rules are called directly with values and return values, so the tests
 * need no widgets. Times are fixed on 10 March 2026 in São Paulo, which keeps the results
 * independent of the clock.
 */
#include "Timeline/TimelineCardContent.h"
#include "Timeline/TimelineEngagementFilter.h"
#include "Timeline/TimelinePopoverContent.h"
#include "Timeline/TodayQueueTimeline.h"
#include "Timeline/TodayTimelineDraftLogic.h"

#include "TestCalendar.h"
#include "TestTime.h"

#include <gtest/gtest.h>

using namespace TestSupport;

namespace {

// The marker starts at 09:00. Zero or negative seconds are allowed and give an end at or before
// the start, which the size and label tests rely on. Without a routine name the routine ID stays
// unset.
TimelineMarker ruleMarker(TimelineMarkerTone tone, int seconds, const char* routine = nullptr)
{
    TimelineMarker marker;
    marker.id = QStringLiteral("m");
    marker.label = QStringLiteral("Leitura");
    marker.tone = tone;
    marker.date = inSaoPauloMarch2026(10, 9);
    marker.endDate = marker.date.addSecs(seconds);
    if (routine)
        marker.routineID = QString::fromLatin1(routine);
    return marker;
}

QDateTime ruleTime(int hour, int minute = 0, int second = 0)
{
    return inSaoPauloMarch2026(10, hour, minute, second);
}

} // namespace

TEST(TimelineCardContent, HeightsRadiusAndForm)
{
    struct Case {
        TimelineMarkerTone tone;
        int seconds;
        double interaction;
        double visual;
    };
    // The visual height is 2 less than the interaction height, 42 to 40 and 18 to 16, but not
    // below 16. Both routine tones keep an interaction height of 18 even when the marker ends
    // before it starts; a meeting without length falls to 0, though it is still drawn 16 high.
    const Case cases[] = {
        {TimelineMarkerTone::meeting, 1800, 42, 40},
        {TimelineMarkerTone::routine, 300, 18, 16},
        {TimelineMarkerTone::meeting, 0, 0, 16},
        {TimelineMarkerTone::spiritualRoutine, -600, 18, 16},
        {TimelineMarkerTone::meeting, -600, 0, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const TimelineMarker marker = ruleMarker(c.tone, c.seconds);
        EXPECT_DOUBLE_EQ(TimelineCardContent::interactionHeight(marker), c.interaction);
        EXPECT_DOUBLE_EQ(TimelineCardContent::visualHeight(marker), c.visual);
    }
    // A third of these heights would be 1, 5 and 10; the expected values fit that third held
    // between 2 and 8.
    EXPECT_DOUBLE_EQ(TimelineCardContent::cornerRadius(3), 2);
    EXPECT_DOUBLE_EQ(TimelineCardContent::cornerRadius(15), 5);
    EXPECT_DOUBLE_EQ(TimelineCardContent::cornerRadius(30), 8);
    // The limit itself still counts as compact.
    EXPECT_TRUE(TimelineCardContent::isCompact(28));
    EXPECT_FALSE(TimelineCardContent::isCompact(28.5));
}

TEST(TimelineCardContent, SpokenLabelsAndTimes)
{
    // Seconds are rounded to the nearest minute with halves going up: 90 is 1.5 and gives 2, 150
    // is 2.5 and gives 3. Zero and negative lengths are spoken as one minute.
    const std::pair<int, const char*> minutes[] = {{30, "1 minuto"},
                                                   {90, "2 minutos"},
                                                   {150, "3 minutos"},
                                                   {0, "1 minuto"},
                                                   {-60, "1 minuto"}};
    for (const auto& [seconds, n] : minutes) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(TimelineCardContent::accessibilityLabel(
                      ruleMarker(TimelineMarkerTone::meeting, seconds), saoPaulo),
                  QStringLiteral("Reunião ou evento: Leitura, 09:00, %1").arg(QLatin1String(n)));
    }
    TimelineMarker done = ruleMarker(TimelineMarkerTone::routine, 1800);
    done.routineState = RoutineResponseState::done;
    EXPECT_EQ(TimelineCardContent::accessibilityLabel(done, saoPaulo),
              QStringLiteral("Rotina: Leitura, 09:00, 30 minutos, concluída"));
    EXPECT_EQ(TimelineCardContent::timeRange(done, saoPaulo), QStringLiteral("09:00 – 09:30"));
    // The marker lasts until 09:10, yet only its start is shown. The popover below must agree with
    // the card on this.
    EXPECT_EQ(TimelineCardContent::timeRange(ruleMarker(TimelineMarkerTone::routine, 600, "water"),
                                             saoPaulo),
              QStringLiteral("09:00"));
    EXPECT_EQ(RoutineTimelinePopoverContent::timeText(
                  ruleMarker(TimelineMarkerTone::routine, 600, "water"), saoPaulo),
              QStringLiteral("09:00"));
    // A routine already answered as done cannot be answered again from the popover.
    EXPECT_TRUE(RoutineTimelinePopoverContent::buttonsDisabled(done));
    // The title takes seconds and shows minutes: 600 becomes 10.
    EXPECT_EQ(RoutineTimelinePopoverContent::snoozeTitle(600), QStringLiteral("Adiar 10 min"));
}

TEST(MeetingLinkConfirmationContent, QuestionAndConfirmFollowTheLinkAndIsolation)
{
    struct Case {
        std::optional<QString> link;
        bool isolated;
        bool confirm;
        const char* question;
        const char* reason;
    };
    // Confirming takes a usable link and no isolation. The question depends on the link alone, so
    // the isolated case still asks whether to open it. The first case can be confirmed and yet
    // returns a reason, so that text has a meaning only when confirming is disabled.
    const Case cases[] = {
        {QStringLiteral("https://meet.example.com/a"), false, true,
         "Deseja abrir o link de Daily em uma nova janela?",
         "O aplicativo de origem não informou um destino válido"},
        {QStringLiteral("https://meet.example.com/a"), true, false,
         "Deseja abrir o link de Daily em uma nova janela?",
         "Abertura externa desativada durante automação"},
        {QStringLiteral("ftp://meet.example.com/a"), false, false,
         "Daily não possui um link disponível.",
         "O aplicativo de origem não informou um destino válido"},
        {std::nullopt, false, false, "Daily não possui um link disponível.",
         "O aplicativo de origem não informou um destino válido"},
    };
    for (const Case& c : cases) {
        const MeetingLinkConfirmationContent content{QStringLiteral("Daily"), c.link, c.isolated};
        EXPECT_EQ(content.canConfirm(), c.confirm);
        EXPECT_EQ(content.question(), QString::fromUtf8(c.question));
        EXPECT_EQ(content.disabledReason(), QString::fromUtf8(c.reason));
    }
}

TEST(TimelineEngagementFilter, DecodesAndEncodesTheStoredText)
{
    using K = TimelineEngagementKind;
    // Entries are split at commas, and plain or no-break spaces around them are dropped along with
    // empty entries. A line break is not trimmed, so "Tarefas\n" matches nothing. Case and accents
    // must be exact, unknown words are skipped without an error, and repeats collapse in the set.
    const std::pair<const char*, QSet<K>> decoded[] = {
        {"", {}},
        {"Tarefas,Reuniões", {K::task, K::meeting}},
        {",Rotinas ,\u00a0Tarefas,,", {K::routine, K::task}},
        {"tarefas,Reunioes", {}},
        {"Tarefas\n", {}},
        {"Rotinas,Rotinas", {K::routine}},
    };
    for (const auto& [text, kinds] : decoded) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TimelineEngagementFilter::decode(QString::fromUtf8(text)), kinds);
    }
    // A QSet has no order of its own, so the text follows a fixed one: Tarefas, Rotinas, Reuniões.
    // Equal choices thus give equal stored text, however they were made.
    EXPECT_EQ(TimelineEngagementFilter::encode({K::meeting, K::task}),
              QStringLiteral("Tarefas,Reuniões"));
    EXPECT_EQ(TimelineEngagementFilter::encode({K::meeting, K::task, K::routine}),
              QStringLiteral("Tarefas,Rotinas,Reuniões"));
    EXPECT_EQ(TimelineEngagementFilter::encode({}), QString());
}

TEST(TodayTimelineDraftLogic, SnapsToQuarterHours)
{
    const TimelineInterval day{ruleTime(0), inSaoPauloMarch2026(11, 0)};
    struct Case {
        QDateTime anchor;
        QDateTime current;
        bool down;
        QDateTime start;
        QDateTime end;
    };
    // The anchor goes back to its quarter hour in either direction, and the current point moves
    // away from it. Downwards, 09:07 to 10:20 becomes 09:00 to 10:30; upwards, the anchor 10:20
    // becomes an end of 10:15. A one-minute drag from 09:20 still covers the quarter from 09:15 to
    // 09:30. A drag past midnight is cut at the end of the day.
    const Case cases[] = {
        {ruleTime(9, 7), ruleTime(10, 20), true, ruleTime(9), ruleTime(10, 30)},
        {ruleTime(10, 20), ruleTime(9, 7), false, ruleTime(9), ruleTime(10, 15)},
        {ruleTime(9, 20), ruleTime(9, 21), true, ruleTime(9, 15), ruleTime(9, 30)},
        {ruleTime(23, 55), ruleTime(23, 57), true, ruleTime(23, 45), day.end},
        {ruleTime(22), inSaoPauloMarch2026(11, 2), true, ruleTime(22), day.end},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor.toString().toStdString());
        const TimelineInterval got =
            TodayTimelineDraftLogic::interval(c.anchor, c.current, day, c.down);
        EXPECT_EQ(got.start, c.start);
        EXPECT_EQ(got.end, c.end);
    }
}

TEST(TodayQueueTimeline, StartsOnFiveMinuteMarksAndStepsAroundBusyTime)
{
    // A time already on a mark stays, but seconds count: 10:05:30 goes on to 10:10. Rounding may
    // cross the hour, as 10:57 does.
    const std::pair<QDateTime, QDateTime> starts[] = {{ruleTime(10, 7), ruleTime(10, 10)},
                                                      {ruleTime(10, 5), ruleTime(10, 5)},
                                                      {ruleTime(10, 5, 30), ruleTime(10, 10)},
                                                      {ruleTime(10, 57), ruleTime(11)}};
    for (const auto& [now, start] : starts)
        EXPECT_EQ(TodayQueueTimeline::queueStart(std::nullopt, now, saoPauloCalendar), start);
    // A requested start later than now is used in its place, and is itself rounded up from 12:01
    // to 12:05.
    EXPECT_EQ(TodayQueueTimeline::queueStart(ruleTime(12, 1), ruleTime(10), saoPauloCalendar),
              ruleTime(12, 5));

    namespace Q = TodayQueueTimeline;
    // Only 20 minutes are free before 10:00 and the task needs 30. It is not split but moves whole
    // behind the busy hour.
    EXPECT_EQ(Q::queueSlots({{QStringLiteral("a"), 1800}}, ruleTime(9, 40),
                            {{ruleTime(10), ruleTime(11)}}, {}),
              (QList<TodayQueueSlot>{{QStringLiteral("a"), ruleTime(11), ruleTime(11, 30)}}));
    // The busy intervals come out of order on purpose. The start at 10:15 is pushed to 10:30,
    // where the other interval begins, and so on to 11:00.
    EXPECT_EQ(Q::queueSlots({{QStringLiteral("a"), 900}}, ruleTime(10, 15),
                            {{ruleTime(10, 30), ruleTime(11)}, {ruleTime(10), ruleTime(10, 30)}},
                            {}),
              (QList<TodayQueueSlot>{{QStringLiteral("a"), ruleTime(11), ruleTime(11, 15)}}));
    // A task of 0 seconds gets 30 minutes, here 09:00 to 09:30. The interval that ends at 09:00
    // only touches it, and the one without length at 09:40 blocks nothing. The time given for "b"
    // puts it at 09:50, although it could follow "a" at once.
    EXPECT_EQ(Q::queueSlots({{QStringLiteral("a"), 0}, {QStringLiteral("b"), 600}}, ruleTime(9),
                            {{ruleTime(8), ruleTime(9)}, {ruleTime(9, 40), ruleTime(9, 40)}},
                            {{QStringLiteral("b"), ruleTime(9, 50)}}),
              (QList<TodayQueueSlot>{{QStringLiteral("a"), ruleTime(9), ruleTime(9, 30)},
                                     {QStringLiteral("b"), ruleTime(9, 50), ruleTime(10)}}));
    // Neither entry makes a busy interval: "a" has no length and is named in the second argument,
    // and "b" has no start.
    EXPECT_TRUE(Q::busyIntervals({{QStringLiteral("a"), ruleTime(9), 0},
                                  {QStringLiteral("b"), std::nullopt, 60}},
                                 {QStringLiteral("a")})
                    .isEmpty());
}
