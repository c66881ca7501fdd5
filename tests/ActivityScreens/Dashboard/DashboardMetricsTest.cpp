// The dashboard's figures from one snapshot: weighting by activity fraction, clipping to the
// period, overlaps that go to nobody, hour and day buckets, the rankings with their names and
// tie orders, the task counts, and cancellation at the checkpoints.
#include "ActivityScreens/Dashboard/DashboardMetrics.h"
#include "Platform/Async/CancellationSource.h"
#include "TestCalendar.h"

#include <QMap>
#include <QThreadPool>
#include <gtest/gtest.h>

using TestSupport::inSaoPaulo;
using Segment = DashboardInput::Segment;

namespace {

// The minute is deliberately off the hour: today then has fourteen whole hours and a last bucket
// of 37 minutes, and the last 24 hours start at 14:37. The expected counts below depend on this
// instant.
const QDateTime now = inSaoPaulo(2026, 3, 10, 14, 37);

// The calendar and the moment are the same for every test, so a test varies only the period, the
// segments and the tasks.
DashboardInput inputFor(AppDateRangePreset preset, QList<Segment> segments,
                        QList<DashboardInput::Task> tasks = {})
{
    return {.segments = std::move(segments),
            .tasks = std::move(tasks),
            .period = AppDateRange::preset(preset),
            .calendar = TestSupport::saoPauloCalendar,
            .now = now};
}

// A closed automatic segment from `start` lasting `minutes`, fully active unless told.
Segment segment(const QDateTime& start, double minutes, const QString& app = "com.editor",
                std::optional<QString> task = std::nullopt, double activity = 1)
{
    Segment s;
    s.start = start;
    s.end = start.addMSecs(qint64(minutes * 60'000));
    // The distance from start to end is the clock time, and this is the active part of it. Ten
    // minutes at 0.5 end 600,000 ms after the start but record 300,000, and the ratio of the two
    // is the weight the metrics apply.
    s.milliseconds = qint64(minutes * 60'000 * activity);
    s.appID = app;
    s.appName = app.section('.', -1);
    // A task also marks the segment as assigned. A test that gives only a project has to set that
    // flag itself.
    if (task) {
        s.taskID = task;
        s.taskName = QStringLiteral("Tarefa ") + *task;
        s.assigned = true;
    }
    return s;
}

// For inputs that must give a result. A missing one is recorded as a failure, and empty metrics
// are returned so that the test can go on without reading an empty optional.
DashboardMetrics make(const DashboardInput& input)
{
    const auto metrics = DashboardMetrics::make(input);
    EXPECT_TRUE(metrics.has_value());
    return metrics.value_or(DashboardMetrics{});
}

double sum(const QList<DashboardMetrics::AppTime>& times)
{
    double total = 0;
    for (const auto& t : times)
        total += t.seconds;
    return total;
}

} // namespace

// Each case is a day's segments with the seconds they should count and the seconds shared by
// several. The same totals must then come out of each breakdown.
TEST(DashboardMetricsTest, WeightsClipsAndSetsOverlapApart)
{
    const QDateTime nine = inSaoPaulo(2026, 3, 10, 9);
    struct Case {
        const char* name;
        QList<Segment> segments;
        double seconds;
        double overlap;
    };
    // It covers the same nine o'clock as the automatic segment beside it. The case expects 600
    // seconds, so the manual half hour neither adds its 1800 nor takes anything away as overlap.
    Segment manual = segment(nine, 30, "com.timer");
    manual.automatic = false;
    // Ten minutes on the clock with no activity recorded. The other application at the same time
    // keeps its whole 600 seconds.
    Segment zero = segment(nine, 10);
    zero.milliseconds = 0;
    // From 14:07 to the fixed 14:37 is 1800 seconds. The recorded time is zero here as well, so it
    // is the missing end that makes the segment count in full.
    Segment running = segment(inSaoPaulo(2026, 3, 10, 14, 7), 0);
    running.end.reset();
    running.milliseconds = 0;
    // It runs from 23:00 to 01:00 with half of it active. Only the hour after midnight is in the
    // period, and 3600 seconds at 0.5 give 1800. The weight comes from the whole two hours, not
    // from the part that is left.
    Segment earlier = segment(inSaoPaulo(2026, 3, 9, 23, 0), 120, "com.editor", std::nullopt, 0.5);
    const Case cases[] = {
        {"half active", {segment(nine, 10, "com.editor", std::nullopt, 0.5)}, 300, 0},
        {"still running counts fully up to now", {running}, 1800, 0},
        {"no recorded time adds nothing, not even overlap",
         {zero, segment(nine, 10, "com.b")},
         600,
         0},
        {"overlap of five minutes goes to nobody",
         {segment(nine, 10), segment(nine.addSecs(300), 10, "com.b")},
         600,
         300},
        {"a manual segment never overlaps", {segment(nine, 10), manual}, 600, 0},
        {"clipped at the start, weighted by its whole length", {earlier}, 1800, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DashboardMetrics m = make(inputFor(AppDateRangePreset::today, c.segments));
        EXPECT_NEAR(m.seconds, c.seconds, 1e-6);
        EXPECT_NEAR(m.overlapSeconds, c.overlap, 1e-6);
        // Time without a task or a project has a row of its own in these lists, so each adds up to
        // the total and nothing is lost in a ranking.
        EXPECT_NEAR(sum(m.apps), m.seconds, 1e-6);
        EXPECT_NEAR(sum(m.taskTimes), m.seconds, 1e-6);
        EXPECT_NEAR(sum(m.projectTimes), m.seconds, 1e-6);
        double buckets = 0;
        for (const auto& b : m.buckets)
            buckets += b.seconds;
        EXPECT_NEAR(buckets, m.seconds, 1e-6);
    }
}

// The period decides the size of a bucket, and the buckets are there even when no segment is.
TEST(DashboardMetricsTest, BucketsCoverThePeriodByHourOrDay)
{
    const DashboardMetrics today = make(inputFor(AppDateRangePreset::today, {}));
    // The hours from 0 to 14, the last one cut at the present moment.
    ASSERT_EQ(today.buckets.size(), 15);
    EXPECT_EQ(today.buckets.first().start, inSaoPaulo(2026, 3, 10, 0));
    EXPECT_EQ(today.buckets.last().start, inSaoPaulo(2026, 3, 10, 14));
    EXPECT_EQ(today.buckets.last().end, now);
    EXPECT_EQ(today.end, now);

    const DashboardMetrics day = make(inputFor(AppDateRangePreset::last24Hours, {}));
    ASSERT_EQ(day.buckets.size(), 24);
    EXPECT_EQ(day.buckets.first().start, now.addSecs(-86400)) << "not on the hour";

    // Counted back from 10 March, the second bucket is 10 February: 19 days to the end of February
    // and ten in March make the other 29.
    const DashboardMetrics month = make(inputFor(AppDateRangePreset::last30Days, {}));
    ASSERT_EQ(month.buckets.size(), 30);
    EXPECT_EQ(month.buckets[1].start, inSaoPaulo(2026, 2, 10, 0));

    // The period begins after the present moment. Its end is brought to its start, not before it,
    // so it is empty and the segment given counts for nothing.
    DashboardInput future = inputFor(AppDateRangePreset::today, {segment(now, 5)});
    future.period = AppDateRange::custom(inSaoPaulo(2026, 4, 1, 0), inSaoPaulo(2026, 4, 2, 0));
    const DashboardMetrics ahead = make(future);
    EXPECT_EQ(ahead.end, ahead.start);
    EXPECT_TRUE(ahead.buckets.isEmpty());
    EXPECT_EQ(ahead.seconds, 0);
}

TEST(DashboardMetricsTest, SpreadsAStretchOverTheBucketsItCrosses)
{
    const DashboardMetrics m = make(inputFor(
        AppDateRangePreset::today, {segment(inSaoPaulo(2026, 3, 10, 9, 30), 60, "com.a", "T")}));
    // Today's buckets start at midnight, so the index is the hour. The stretch from 9:30 to 10:30
    // leaves half an hour in each of the two.
    EXPECT_NEAR(m.buckets[9].seconds, 1800, 1e-6);
    EXPECT_NEAR(m.buckets[10].seconds, 1800, 1e-6);
    EXPECT_NEAR(m.buckets[10].assignedSeconds, 1800, 1e-6);
    EXPECT_EQ(m.attributionPercent(), 100);
}

// The lengths are chosen to tie: the two stretches of ten minutes add up to the same 1200 seconds
// as each of the others, so the order shown comes from the tie rules.
TEST(DashboardMetricsTest, NamesAndRanksEveryAggregate)
{
    const QDateTime nine = inSaoPaulo(2026, 3, 10, 9);
    Segment zed = segment(nine, 10, "com.same", "A");
    zed.appName = QStringLiteral("Zed");
    // Same application id and same task as the stretch before, but other names for both. The
    // application and the task settle on a name by different rules, as checked below.
    Segment alpha = segment(nine.addSecs(3600), 10, "com.same", "A");
    alpha.appName = QStringLiteral("Alpha");
    alpha.taskName = QStringLiteral("Renamed");
    // Without an application id the row takes its id from the name, with "name:" before it.
    Segment unnamed = segment(nine.addSecs(7200), 20, "", std::nullopt);
    unnamed.appName = QStringLiteral("Loose");
    // Assigned through its project alone: it counts as attributed time, yet it is listed under no
    // task.
    Segment projectOnly = segment(nine.addSecs(9000), 20, "com.b");
    projectOnly.projectID = QStringLiteral("P");
    projectOnly.assigned = true;
    const DashboardMetrics m =
        make(inputFor(AppDateRangePreset::today, {zed, alpha, unnamed, projectOnly}));

    ASSERT_EQ(m.apps.size(), 3);
    EXPECT_EQ(m.apps[0].id, QStringLiteral("com.b")) << "equal seconds by id";
    EXPECT_EQ(m.apps[1].id, QStringLiteral("com.same"));
    EXPECT_EQ(m.apps[1].name, QStringLiteral("Alpha")) << "the smallest name of one id";
    EXPECT_EQ(m.apps[2].id, QStringLiteral("name:Loose"));

    ASSERT_EQ(m.taskTimes.size(), 2);
    // Two stretches without a task make 2400 seconds against 1200 for the task, so this row is
    // first by time and not by a tie.
    EXPECT_EQ(m.taskTimes[0].id, QStringLiteral("unassigned"));
    EXPECT_EQ(m.taskTimes[0].name, QStringLiteral("Sem tarefa"));
    EXPECT_EQ(m.taskTimes[1].name, QStringLiteral("Renamed")) << "the last stretch names it";
    EXPECT_EQ(m.projectTimes[0].name, QStringLiteral("Sem projeto"));

    ASSERT_EQ(m.contextRows.size(), 3);
    EXPECT_EQ(m.contextRows[0].id.taskID, std::nullopt) << "equal seconds: no task first";
    EXPECT_EQ(m.contextRows[0].id.projectID, std::nullopt);
    EXPECT_EQ(m.contextRows[1].id.projectID, QStringLiteral("P"));
    // The segment carries a project id but no project name, so a general word stands in for it.
    EXPECT_EQ(m.contextRows[1].projectName, QStringLiteral("Projeto"));
    EXPECT_EQ(m.contextRows[2].taskName, QStringLiteral("Renamed"));
    // The two stretches are in different hours but share an application, and they become one cell.
    EXPECT_EQ(m.contextRows[2].cells.size(), 1);
    // 2400 of the 3600 seconds are assigned, or 66.7 percent, shown as 67.
    EXPECT_NEAR(m.assignedSeconds, 2400, 1e-6);
    EXPECT_EQ(m.attributionPercent(), 67);
}

// A completed task counts only if its completion falls between the start of the period and now.
// Open tasks count whatever the period.
TEST(DashboardMetricsTest, CountsTasksCompletedInThePeriodAndTheOpenStock)
{
    using Task = DashboardInput::Task;
    const QList<Task> tasks{
        {.completed = true, .completedAt = inSaoPaulo(2026, 3, 10, 0)},
        {.completed = true, .completedAt = inSaoPaulo(2026, 3, 10, 15)}, // after now
        {.completed = true, .completedAt = std::nullopt},
        {.completed = true, .completedAt = inSaoPaulo(2026, 3, 9, 23, 59), .blocked = true},
        {.doing = true},
        {.blocked = true},
        {},
    };
    const DashboardMetrics m = make(inputFor(AppDateRangePreset::today, {}, tasks));
    // Only the completion at midnight counts, so the period's first instant belongs to it. A
    // completion without an instant is left out.
    EXPECT_EQ(m.completedCount, 1);
    EXPECT_EQ(m.openCount, 3);
    EXPECT_EQ(m.doingCount, 1);
    EXPECT_EQ(m.blockedCount, 1) << "blocked counts only among open tasks";
    // With no time recorded there is no share at all, which is not the same as zero percent.
    EXPECT_EQ(m.attributionPercent(), std::nullopt);
    EXPECT_EQ(m.buckets.size(), 15) << "the buckets still cover the period";
}

TEST(DashboardMetricsTest, RoundsTheAttributedShareHalvesAwayFromZero)
{
    DashboardMetrics m;
    m.seconds = 8;
    m.assignedSeconds = 1;
    // One of eight is 12.5 percent. Rounding halves to the even number would give 12.
    EXPECT_EQ(m.attributionPercent(), 13);
}

TEST(DashboardMetricsTest, GivesUpWhenCancelled)
{
    Platform::CancellationSource source;
    source.cancel();
    const QList<Segment> one{segment(inSaoPaulo(2026, 3, 10, 9), 5)};
    // Called directly, since the helper above treats a missing result as a failure.
    EXPECT_EQ(DashboardMetrics::make(inputFor(AppDateRangePreset::today, one), source.token()),
              std::nullopt);
}

// The period is counted in stretches, on the helpers' threads when given: a segment that crosses
// where one stretch ends and a long one over several days and both stretches add up as a plain
// minute-by-minute count of the same segments does, and the helpers change nothing.
TEST(DashboardMetricsTest, CountsAcrossItsStretchesAsOnePlainPass)
{
    const auto at = [](int day, int hour, int minute = 0) {
        return inSaoPaulo(2026, 3, day, hour, minute);
    };
    Segment running = segment(at(10, 12, 37), 0, "com.e", "R");
    running.end.reset();
    // It keeps its task id but isn't assigned. Its time therefore goes to the task's row and not
    // to the assigned seconds, which shows that the two are counted separately.
    Segment unassigned = segment(at(9, 10), 60, "com.a", "T1");
    unassigned.assigned = false;
    Segment manual = segment(at(8, 9), 120, "com.timer", "T1");
    manual.automatic = false;
    // From 23:30 to 01:00, so its 90 minutes at 0.75 must be divided between two days.
    Segment withProject = segment(at(5, 23, 30), 90, "com.a", std::nullopt, 0.75);
    withProject.projectID = QStringLiteral("P");
    withProject.projectName = QStringLiteral("Projeto P");
    withProject.assigned = true;
    // In time order; the long one is in the middle, so that a stretch ends inside it.
    const QList<Segment> segments{
        segment(at(3, 22), 180, "com.a", "T1", 0.5), // from before the period
        segment(at(5, 12), 30, "com.b"),
        segment(at(5, 12, 10), 30, "com.c", "T2"), // overlaps the one before
        withProject,                               // over a midnight
        segment(at(6, 6), 3 * 24 * 60, "com.d", "L", 0.3),
        manual,
        unassigned,
        running,
    };
    const DashboardInput input = inputFor(AppDateRangePreset::last7Days, segments);

    // The plain count: each minute to its one active automatic segment, or to nobody.
    const AppDateRange::Interval period = input.period.interval(now, input.calendar);
    double seconds = 0, assigned = 0, overlap = 0;
    QMap<QString, double> apps, tasks, projects;
    QMap<QDate, double> days;
    // This count relies on every start and end, and on now, being on a whole minute. A minute only
    // partly covered by a segment would be left out of it, and the sums would no longer agree.
    for (QDateTime minute = period.start; minute < now; minute = minute.addSecs(60)) {
        QList<const Segment*> active;
        for (const Segment& s : segments)
            if (s.automatic && s.start <= minute && minute.addSecs(60) <= s.end.value_or(now))
                active.append(&s);
        // Overlap is clock time without any weight: the twenty minutes from 12:10 to 12:30 on the
        // 5th give 1200 seconds.
        if (active.size() > 1)
            overlap += 60;
        if (active.size() != 1)
            continue;
        const Segment& s = *active.front();
        // The seconds one minute is worth: 18 for the long segment at 0.3, and 60 for the one
        // still running.
        const double weight =
            s.end ? double(s.milliseconds) / double(s.start.msecsTo(*s.end)) * 60 : 60;
        seconds += weight;
        assigned += s.assigned ? weight : 0;
        apps[s.appID] += weight;
        // The fallback key is the id the metrics give to the row without a task, so both sides can
        // be matched by id.
        tasks[s.taskID.value_or("unassigned")] += weight;
        projects[s.projectID.value_or("unassigned")] += weight;
        days[minute.toTimeZone(TestSupport::saoPaulo).date()] += weight;
    }
    // Without a shared minute in the data, the overlap check below would only compare zero with
    // zero.
    ASSERT_GT(overlap, 0);

    QThreadPool helpers;
    const std::optional<DashboardMetrics> helped = DashboardMetrics::make(input, {}, &helpers);
    const DashboardMetrics alone = make(input);
    ASSERT_TRUE(helped.has_value());
    // No tolerance is given here, unlike in the sums below, so the result must not depend on which
    // helper finishes first.
    EXPECT_EQ(*helped, alone) << "the same stretches, whatever the threads";
    EXPECT_NEAR(alone.seconds, seconds, 1e-6);
    EXPECT_NEAR(alone.assignedSeconds, assigned, 1e-6);
    EXPECT_NEAR(alone.overlapSeconds, overlap, 1e-6);
    const auto expectSums = [](const QList<DashboardMetrics::AppTime>& shown,
                               const QMap<QString, double>& plain, const char* what) {
        // The sizes are compared first, so a row missing from the metrics is noticed. An id the
        // plain count doesn't know reads as -1, which no row's time can match.
        ASSERT_EQ(shown.size(), plain.size()) << what;
        for (const auto& time : shown)
            EXPECT_NEAR(time.seconds, plain.value(time.id, -1), 1e-6)
                << what << " " << time.id.toStdString();
    };
    expectSums(alone.apps, apps, "apps");
    expectSums(alone.taskTimes, tasks, "tasks");
    expectSums(alone.projectTimes, projects, "projects");
    // A day with no time is absent from the map and reads as zero, as its bucket should.
    for (const DashboardMetrics::Bucket& day : alone.buckets)
        EXPECT_NEAR(day.seconds, days.value(day.start.toTimeZone(TestSupport::saoPaulo).date()),
                    1e-6)
            << day.start.toString(Qt::ISODate).toStdString();
    double contexts = 0;
    for (const DashboardMetrics::ContextRow& row : alone.contextRows)
        contexts += row.seconds;
    EXPECT_NEAR(contexts, seconds, 1e-6);
    const auto longOne =
        std::find_if(alone.contextRows.cbegin(), alone.contextRows.cend(),
                     [](const auto& row) { return row.id.taskID == QStringLiteral("L"); });
    // Stops here if the row is missing, since the end iterator must not be read below.
    ASSERT_NE(longOne, alone.contextRows.cend());
    // Three days at 0.3 are 77,760 seconds. They must come together in one row, with its name,
    // although the segment was counted in pieces.
    EXPECT_NEAR(longOne->seconds, tasks.value("L"), 1e-6);
    EXPECT_EQ(longOne->taskName, QStringLiteral("Tarefa L"));
}
