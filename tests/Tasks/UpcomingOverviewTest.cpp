// The overview of the coming days: the snapshot of a horizon, the interval metrics of a day, the
// fixed texts, and the narration's prompt, bounds and fallbacks, with a scripted model behind the
// real skill control.
#include "Assistant/VelmoSkillControl.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/GenerationRequest.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"
#include "Tasks/Upcoming/CoreAIUpcomingOverview.h"
#include "Tasks/Upcoming/UpcomingOverviewAnalyzer.h"
#include "Tasks/Upcoming/UpcomingOverviewLogic.h"
#include "TestCalendar.h"
#include "TestWait.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::inSaoPauloMarch2026;
using TestSupport::saoPauloCalendar;

// Every time made here falls on 11 March, the day after overviewNow and so the first day of the
// horizon.
QDateTime at(int hour, int minute = 0, int second = 0)
{
    return inSaoPauloMarch2026(11, hour, minute, second);
}

UpcomingOverviewTimedBlock block(const QDateTime& start, const QDateTime& end)
{
    return {QStringLiteral("bloco"), UpcomingOverviewItemKind::task, start, end};
}

// The counter gives each item its own id, so two items with the same title and kind stay distinct.
// The load is in seconds: 7200 comes back as 120 planned minutes in the snapshot test.
UpcomingOverviewItem item(UpcomingOverviewItemKind kind, std::optional<QDateTime> start,
                          std::optional<QDateTime> end, qint64 load = 0)
{
    static int next = 0;
    return {QStringLiteral("item:%1").arg(++next), QStringLiteral("Item"), kind, start, end, load};
}

// Builds the reply in the JSON shape that CoreAIUpcomingOverview::bounded reads, so the same
// helper serves both the bounds cases and the scripted model.
Platform::JsonValue answer(const QString& summary, const QStringList& suggestions)
{
    Platform::JsonValue::Array list;
    for (const QString& text : suggestions)
        list.emplace_back(text);
    return Platform::JsonValue::Object{{QStringLiteral("summary"), summary},
                                       {QStringLiteral("suggestions"), std::move(list)}};
}

const QDateTime overviewNow = inSaoPauloMarch2026(10, 10);

TEST(UpcomingOverviewLogicTest, IntervalMetricsMergeTouchingBlocksAndCountWholeGapMinutes)
{
    struct Case {
        const char* name;
        QList<UpcomingOverviewTimedBlock> blocks;
        UpcomingOverviewIntervalMetrics expected;
    };
    // The expected numbers are covered minutes, overlap minutes, blocks involved in an overlap,
    // useful gaps and their minutes. Covered time counts shared time once: 9-11 with 10-12 gives
    // 180, not 240. In the half-minute case 29.5 minutes of gap must not round up to a useful 30,
    // and 90.5 covered minutes are written as 90.
    const Case cases[] = {
        {"touching", {block(at(9), at(10)), block(at(10), at(11))}, {120, 0, 0, 0, 0}},
        {"a useful gap", {block(at(9), at(10)), block(at(10, 30), at(11))}, {90, 0, 0, 1, 30}},
        {"29 minutes and a half",
         {block(at(9), at(10)), block(at(10, 29, 30), at(11))},
         {90, 0, 0, 0, 0}},
        {"overlapping", {block(at(9), at(11)), block(at(10), at(12))}, {180, 60, 2, 0, 0}},
        {"nested",
         {block(at(9), at(12)), block(at(10), at(10, 30)), block(at(11), at(11, 30))},
         {180, 60, 3, 0, 0}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UpcomingOverviewLogic::intervalMetrics(c.blocks), c.expected);
    }
}

TEST(UpcomingOverviewLogicTest, TheSnapshotKeepsTheHorizonAndSpreadsLoadsOverDays)
{
    using Kind = UpcomingOverviewItemKind;
    // Each item tests one rule: a task crossing midnight, an undated task, a task from a past day,
    // a meeting later today, a routine with no length, and an undated meeting. The last must not
    // raise the unscheduled count, which is for tasks.
    const QList<UpcomingOverviewItem> items{
        item(Kind::task, at(23), inSaoPauloMarch2026(12, 1), 7200),
        item(Kind::task, std::nullopt, std::nullopt),
        item(Kind::task, inSaoPauloMarch2026(6, 9), std::nullopt),
        item(Kind::meeting, inSaoPauloMarch2026(10, 15), inSaoPauloMarch2026(10, 16), 3600),
        item(Kind::routine, at(8), at(8), 600),
        item(Kind::meeting, std::nullopt, std::nullopt),
    };
    const UpcomingOverviewSnapshot s =
        UpcomingOverviewLogic::snapshot(items, 5, overviewNow, saoPauloCalendar, true);
    // The snapshot was asked for 5 days and answers with 7, while the 30 asked for further down is
    // kept.
    EXPECT_EQ(s.horizonDays, 7);
    ASSERT_EQ(s.days.size(), 7);
    EXPECT_EQ(s.startsAt, inSaoPauloMarch2026(11, 0));
    EXPECT_EQ(s.scheduledItemCount, 2) << "today's meeting is outside, the point routine inside";
    // The routine starts and ends at 08:00, so it is scheduled and adds its load but makes no
    // timed block.
    EXPECT_EQ(s.timedBlockCount, 1);
    EXPECT_EQ(s.unscheduledTaskCount, 1);
    EXPECT_EQ(s.overdueTaskCount, 1);
    // The task's 7200 seconds are split by where its two hours fall: 60 minutes before midnight on
    // the 11th and 60 after it on the 12th. The routine's 600 seconds add 10 to the first day.
    EXPECT_EQ(s.days[0].plannedMinutes, 60 + 10);
    EXPECT_EQ(s.days[1].plannedMinutes, 60);
    // A task that spans two days counts as a task on both, although scheduledItemCount takes it
    // once.
    EXPECT_EQ(s.days[0].taskCount, 1);
    EXPECT_EQ(s.days[1].taskCount, 1);
    EXPECT_EQ(s.days[0].titles,
              (QStringList{QStringLiteral("task: Item"), QStringLiteral("routine: Item")}));
    // The block is cut at the day's edge, so the second day's part begins at midnight and not at
    // 23:00 the evening before.
    EXPECT_EQ(s.days[1].timedBlocks.first().startsAt, inSaoPauloMarch2026(12, 0));
    EXPECT_EQ(
        UpcomingOverviewLogic::snapshot({}, 30, overviewNow, saoPauloCalendar, true).days.size(),
        30);
    // The crossing task occupies two of the seven days, which leaves five.
    EXPECT_EQ(s.daysWithoutTasksOrMeetings().size(), 5);
}

// Around the midnight São Paulo's clocks skipped on 4 November 2018 the horizon still begins
// with the next day and holds one entry per day, each at its own start.
TEST(UpcomingOverviewLogicTest, TheHorizonBeginsTomorrowAndKeepsEveryDayAcrossASkippedMidnight)
{
    using TestSupport::inSaoPaulo;
    struct Case {
        const char* name;
        QDateTime now;
        QList<QDateTime> days;
        QDateTime end;
    };
    // On 4 November 2018 the first valid moment is 01:00, so that day's entry must start there.
    // The three cases put the short day first in the horizon, just before it, and last in it.
    const Case cases[] = {
        {"the day before the skip",
         inSaoPaulo(2018, 11, 3, 12),
         {inSaoPaulo(2018, 11, 4, 1), inSaoPaulo(2018, 11, 5, 0)},
         inSaoPaulo(2018, 11, 6, 0)},
        {"the day whose midnight was skipped",
         inSaoPaulo(2018, 11, 4, 12),
         {inSaoPaulo(2018, 11, 5, 0), inSaoPaulo(2018, 11, 6, 0)},
         inSaoPaulo(2018, 11, 7, 0)},
        {"two days before the skip",
         inSaoPaulo(2018, 11, 2, 12),
         {inSaoPaulo(2018, 11, 3, 0), inSaoPaulo(2018, 11, 4, 1)},
         inSaoPaulo(2018, 11, 5, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UpcomingOverviewSnapshot s =
            UpcomingOverviewLogic::snapshot({}, 2, c.now, saoPauloCalendar, true);
        EXPECT_EQ(s.startsAt, c.days.first());
        QList<QDateTime> days;
        for (const UpcomingOverviewDay& day : s.days)
            days.append(day.date);
        EXPECT_EQ(days, c.days);
        // The horizon ends where its last day does.
        const UpcomingOverviewSnapshot edge = UpcomingOverviewLogic::snapshot(
            {item(UpcomingOverviewItemKind::task, c.end.addSecs(-60), std::nullopt),
             item(UpcomingOverviewItemKind::task, c.end.addSecs(30 * 60), std::nullopt)},
            2, c.now, saoPauloCalendar, true);
        // One task lies a minute before the end and one half an hour after it. From 4 November
        // 01:00, two days counted as 48 hours would end on 6 November at 01:00 and wrongly take in
        // the task at 00:30.
        EXPECT_EQ(edge.scheduledItemCount, 1);
    }
}

TEST(UpcomingOverviewLogicTest, TheFixedTextsFollowTheDataTheyHave)
{
    // calendarDataComplete is left at its default here, and that alone brings the partial-data
    // opening: ten scheduled items are enough not to count as thin.
    UpcomingOverviewSnapshot partial;
    partial.overdueTaskCount = 1;
    partial.unscheduledTaskCount = 2;
    partial.scheduledItemCount = 10;
    partial.timedBlockCount = 1;
    UpcomingOverviewDay overloaded;
    overloaded.metrics.overlapMinutes = 30;
    partial.days = {overloaded};
    EXPECT_TRUE(UpcomingOverviewLogic::deterministicSummary(partial).startsWith(
        QStringLiteral("Dados parciais: ao menos uma fonte configurada não respondeu.")));
    const QStringList five = UpcomingOverviewLogic::deterministicSuggestions(partial);
    // At most four suggestions are given even though the data has more to say. The order matters,
    // because whatever comes after the fourth is lost: refreshing the external calendars leads and
    // the overlaps close the list.
    ASSERT_EQ(five.size(), 4);
    EXPECT_TRUE(five.first().startsWith(QStringLiteral("Atualize as agendas externas")));
    EXPECT_TRUE(five.last().startsWith(QStringLiteral("Resolva primeiro as sobreposições")));

    UpcomingOverviewSnapshot thin;
    thin.calendarDataComplete = true;
    thin.scheduledItemCount = 2;
    thin.days = {overloaded};
    EXPECT_TRUE(UpcomingOverviewLogic::deterministicSummary(thin).startsWith(
        QStringLiteral("Dados insuficientes para avaliar a rotina com segurança.")));

    UpcomingOverviewSnapshot calm;
    calm.calendarDataComplete = true;
    calm.horizonDays = 7;
    calm.scheduledItemCount = calm.timedBlockCount = calm.plannedItemCount = calm.taskCount = 10;
    calm.days = {UpcomingOverviewDay{}};
    // The last sentence ends without a following space, so two matches of a full stop and a space
    // mean three sentences.
    EXPECT_EQ(UpcomingOverviewLogic::deterministicSummary(calm).count(QStringLiteral(". ")), 2)
        << "three sentences";
    EXPECT_EQ(UpcomingOverviewLogic::deterministicSuggestions(calm),
              QStringList{QStringLiteral("Mantenha margem para imprevistos e revise o plano "
                                         "quando novos itens entrarem.")});
    calm.timedBlockCount = 1;
    calm.scheduledItemCount = 8;
    // One timed block out of eight items is 12.5 percent, rounded up to 13. plannedItemCount is
    // still 10 here, so the result shows that this percentage follows the timed blocks.
    EXPECT_EQ(UpcomingOverviewLogic::coveragePercentage(calm), 13);
}

TEST(CoreAIUpcomingOverviewTest, TheDayLineReadsItsDateInTheCalendarsZoneEastOfUtc)
{
    // Midnight of 9 March in Tokyo is 15:00 on 8 March in UTC. A date formatted in UTC would
    // therefore name the day before.
    const TaskCalendar tokyo(QTimeZone("Asia/Tokyo"), Qt::Sunday);
    UpcomingOverviewDay day;
    day.date = QDateTime(QDate(2026, 3, 9), QTime(0, 0), tokyo.timeZone());
    day.timedBlocks = {{QStringLiteral("Reunião"), UpcomingOverviewItemKind::meeting,
                        QDateTime(QDate(2026, 3, 9), QTime(9, 5), tokyo.timeZone()),
                        QDateTime(QDate(2026, 3, 9), QTime(10, 0), tokyo.timeZone())}};
    day.titles = QStringList(10, QString(150, QLatin1Char('x')));
    const QString line = CoreAIUpcomingOverview::dayLine(day, tokyo);
    EXPECT_TRUE(line.startsWith(QStringLiteral("2026-03-09: 0 tarefas; "))) << line.toStdString();
    EXPECT_TRUE(line.contains(
        QStringLiteral("intervalos: meeting: Reunião [09:05-10:00]; demais titulos: ")));
    // Seven separators mean that eight of the ten titles are written. Each is also cut from 150 to
    // 120 characters, which the line's ending proves, since a longer title would not have the
    // separator right before its last 120.
    EXPECT_EQ(line.count(QStringLiteral(" | ")), 7);
    EXPECT_TRUE(line.endsWith(QStringLiteral(" | ") + QString(120, QLatin1Char('x'))));

    UpcomingOverviewSnapshot empty;
    empty.scheduledItemCount = 4;
    empty.plannedItemCount = 1;
    const QString prompt = CoreAIUpcomingOverview::prompt(empty, tokyo);
    // Unlike coveragePercentage, this figure comes from plannedItemCount: one planned item out of
    // four gives 25, with no timed block set.
    EXPECT_TRUE(prompt.contains(QStringLiteral("\nCobertura de duracao: 25%\n")));
    EXPECT_TRUE(prompt.contains(QStringLiteral("Agendas externas completas: nao\n")));
    EXPECT_TRUE(prompt.endsWith(QStringLiteral("Dias:\n")));
}

TEST(CoreAIUpcomingOverviewTest, AnAnswerOutsideTheBoundsIsRejectedWhole)
{
    const QString good = QStringLiteral("Resumo.");
    struct Case {
        const char* name;
        Platform::JsonValue answer;
        std::optional<UpcomingOverviewAIResult> expected;
    };
    // The two limits act differently. A summary over 500 characters or blank rejects the whole
    // answer, while a suggestion that is blank or has 301 characters is merely dropped.
    // Suggestions are trimmed and capped at four, and an answer left with none is rejected too.
    const Case cases[] = {
        {"501 characters", answer(QString(501, QLatin1Char('a')), {good}), std::nullopt},
        {"exactly 500", answer(QString(500, QLatin1Char('a')), {good}),
         UpcomingOverviewAIResult{QString(500, QLatin1Char('a')), {good}}},
        {"blank summary", answer(QStringLiteral(" \n "), {good}), std::nullopt},
        {"only the short one stays",
         answer(good, {QStringLiteral("  curta  "), QString(), QString(301, QLatin1Char('b'))}),
         UpcomingOverviewAIResult{good, {QStringLiteral("curta")}}},
        {"six become four", answer(good, QStringList(6, good)),
         UpcomingOverviewAIResult{good, QStringList(4, good)}},
        {"all empty", answer(good, {QString(), QStringLiteral("  ")}), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CoreAIUpcomingOverview::bounded(c.answer), c.expected);
    }
}

class UpcomingOverviewAnalyzerTest : public ::testing::Test {
protected:
    UpcomingOverviewSnapshot complete(int scheduled) const
    {
        UpcomingOverviewSnapshot s;
        s.calendarDataComplete = true;
        s.scheduledItemCount = s.taskCount = scheduled;
        return s;
    }

    // Uses EXPECT because ASSERT returns without a value and cannot stand in a function that
    // returns a report.
    UpcomingOverviewReport analyze(const UpcomingOverviewSnapshot& snapshot)
    {
        QFuture<UpcomingOverviewReport> report =
            UpcomingOverviewAnalyzer::analyze(snapshot, saoPauloCalendar, model, control);
        EXPECT_TRUE(TestSupport::waitUntilFinished(report));
        return report.result();
    }

    // The order of these members matters: the control is built from the defaults and its callback
    // reads the model, so both must come before it and outlive it.
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Platform::ScriptedLanguageModel model;
    Assistant::VelmoSkillControl control{*defaults, [this] { return model.isAvailable(); }};
};

TEST_F(UpcomingOverviewAnalyzerTest, TheModelNarratesOnlyCompleteDataWithThreeItemsOrMore)
{
    // The reply is queued before the thin analysis on purpose. Two items must leave it untouched,
    // so that the next analysis, with three, is the one that receives it.
    model.enqueueReply(answer(QStringLiteral("Leitura do Velmo."), {QStringLiteral("Revise.")}));
    const UpcomingOverviewReport thin = analyze(complete(2));
    EXPECT_FALSE(thin.generatedOnDevice);
    EXPECT_TRUE(model.requests().isEmpty());

    const UpcomingOverviewReport narrated = analyze(complete(3));
    EXPECT_TRUE(narrated.generatedOnDevice);
    EXPECT_EQ(narrated.summary, QStringLiteral("Leitura do Velmo."));
    ASSERT_EQ(model.requests().size(), 1);
    EXPECT_EQ(model.requests().first().instructions, CoreAIUpcomingOverview::instructions());
    EXPECT_EQ(model.requests().first().options.maximumResponseTokens, 700);
    EXPECT_NE(analyze(complete(2)).id, thin.id) << "every report is new";

    // A blank summary fails the bounds, so the report falls back to the fixed text computed from
    // the same snapshot instead of showing half an answer.
    model.enqueueReply(answer(QString(), {QStringLiteral("Revise.")}));
    const UpcomingOverviewReport rejected = analyze(complete(3));
    EXPECT_FALSE(rejected.generatedOnDevice);
    EXPECT_EQ(rejected.summary, UpcomingOverviewLogic::deterministicSummary(complete(3)));

    model.setAvailability(Platform::LanguageModelAvailability::unavailable(
        Platform::LanguageModelUnavailableReason::modelNotReady));
    control.refreshAvailability();
    // Five complete items pass the data conditions, so this fallback comes from the model being
    // unavailable.
    EXPECT_FALSE(analyze(complete(5)).generatedOnDevice);
}

} // namespace
