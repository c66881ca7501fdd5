// The dashboard's segments read from a store's saved rows on a connection of their own: which
// project a segment takes, when it counts as assigned, which segments belong to a period, and
// the calculation that reads them on its own thread and answers on the asking one.
#include "ActivityScreens/Dashboard/DashboardStoreSegments.h"
#include "ActivityScreens/Dashboard/DashboardStoreCalculation.h"
#include "DashboardTestSegments.h"
#include "Model/Activity/ActivitySegment.h"
#include "Platform/Async/CancellationSource.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ReadOnlyConnection.h"
#include "TempFolder.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestScreenContext.h"
#include "TestStore.h"
#include "TestWait.h"

#include <QThread>
#include <QThreadPool>
#include <QTimeZone>
#include <gtest/gtest.h>

using TestSupport::inSaoPaulo;

namespace {

const QDateTime nine = inSaoPaulo(2026, 3, 10, 9);

std::unique_ptr<Store::ReadOnlyConnection> readerOf(TestSupport::TestStore& store)
{
    auto opened = store.context().openReadOnlyConnection();
    EXPECT_TRUE(opened.ok()) << (opened.ok() ? "" : opened.error().message.toStdString());
    return opened.ok() ? std::move(opened).value() : nullptr;
}

// The segments read for [start, end), by their start.
QList<DashboardInput::Segment> readSorted(TestSupport::TestStore& store, const QDateTime& start,
                                          const QDateTime& end)
{
    auto reader = readerOf(store);
    if (!reader)
        return {};
    const DashboardSegmentTable table = DashboardStoreSegments::read(*reader, start, end).value();
    QList<DashboardInput::Segment> read;
    for (qsizetype i = 0; i < table.size(); ++i)
        read.append(table.segment(i));
    std::sort(read.begin(), read.end(),
              [](const auto& a, const auto& b) { return a.start < b.start; });
    return read;
}

// Started `minutes` after nine, lasting `length` minutes (none: still running).
ActivitySegment* segmentAt(TestSupport::TestRecords& records, int minutes,
                           std::optional<int> length, IssueTask* task = nullptr,
                           Project* project = nullptr)
{
    return DashboardTesting::segmentAt(records, nine, minutes, length, task, project);
}

// The seconds `calculation` gives for `period` an hour after nine, at `revision`.
double secondsOf(DashboardStoreCalculation& calculation, const AppDateRange& period, int revision)
{
    const DashboardInput input{.period = period,
                               .calendar = TestSupport::saoPauloCalendar,
                               .now = nine.addSecs(3600),
                               .recordsRevision = revision};
    QFuture<std::optional<DashboardMetrics>> future = calculation.calculate(input, {});
    EXPECT_TRUE(TestSupport::waitUntilFinished(future));
    return future.result().value().seconds;
}

} // namespace

TEST(DashboardStoreSegmentsTest, ReadsSegmentsWithTheirAttributionAndProject)
{
    TestSupport::TestStore store; // in memory: the reader reaches it all the same
    TestSupport::TestRecords records(store, nine);
    Project* taskProject = records.project(QStringLiteral("Obra"));
    Project* ownProject = records.project(QStringLiteral("Jurídico"));
    IssueTask* task = records.task(QStringLiteral("Revisar"), taskProject);

    segmentAt(records, 0, 5, task)->setAttributionMethod(AttributionMethod::manualTimer);
    segmentAt(records, 5, 5, task, ownProject)
        ->setAttributionMethod(AttributionMethod::deterministicRule);
    segmentAt(records, 10, 5, task)->setAttributionMethodRawValue(QStringLiteral("unassigned"));
    ActivitySegment* oddSource = segmentAt(records, 15, 5);
    oddSource->setSourceRawValue(QStringLiteral("robot"));
    oddSource->setAttributionMethod(AttributionMethod::activeTask);
    segmentAt(records, 20, 5)->setSourceRawValue(QStringLiteral("manual"));
    ASSERT_TRUE(store.context().save());

    const QList<DashboardInput::Segment> read = readSorted(store, nine, nine.addSecs(3600));
    ASSERT_EQ(read.size(), 4) << "the manual timer's segment is not the tracker's";
    EXPECT_EQ(read[0].projectName, QStringLiteral("Obra")) << "the task's project";
    EXPECT_EQ(read[0].projectID, taskProject->stableID());
    EXPECT_EQ(read[0].taskID, task->stableID());
    EXPECT_EQ(read[0].taskName, QStringLiteral("Revisar"));
    EXPECT_EQ(read[0].appName, QStringLiteral("Editor"));
    EXPECT_EQ(read[0].milliseconds, 300'000);
    EXPECT_EQ(read[0].end, nine.addSecs(600).toUTC().addSecs(-300));
    EXPECT_TRUE(read[0].assigned) << "a manual timer with a task is assigned";
    EXPECT_EQ(read[1].projectID, ownProject->stableID()) << "its own project first";
    EXPECT_EQ(read[1].projectName, QStringLiteral("Jurídico"));
    EXPECT_FALSE(read[2].assigned) << "unassigned even with a task";
    EXPECT_TRUE(read[3].automatic) << "an unknown source reads as the tracker's";
    EXPECT_FALSE(read[3].assigned) << "no task and no project";
    EXPECT_FALSE(read[3].taskID.has_value());
    EXPECT_FALSE(read[3].projectID.has_value());
}

// On a file, as the program keeps it: what overlaps the period and was saved.
TEST(DashboardStoreSegmentsTest, ReadsWhatOverlapsThePeriodAndWasSaved)
{
    TestSupport::TempFolder folder;
    TestSupport::TestStore store(folder.file(QStringLiteral("store.sqlite")));
    TestSupport::TestRecords records(store, nine);
    segmentAt(records, 0, 10);  // ends as the period starts
    segmentAt(records, 5, 10);  // runs into it
    segmentAt(records, 20, 10); // inside
    segmentAt(records, 55, 10); // runs past its end
    segmentAt(records, 60, 10); // starts as it ends
    segmentAt(records, 30, {}); // still running
    ASSERT_TRUE(store.context().save());
    segmentAt(records, 40, 5); // not saved

    const QList<DashboardInput::Segment> read =
        readSorted(store, nine.addSecs(600), nine.addSecs(3600));
    QList<QDateTime> starts;
    for (const DashboardInput::Segment& segment : read)
        starts << segment.start;
    const QList<QDateTime> expected{nine.addSecs(300), nine.addSecs(1200), nine.addSecs(1800),
                                    nine.addSecs(3300)};
    EXPECT_EQ(starts, expected);
    ASSERT_EQ(read.size(), 4);
    EXPECT_FALSE(read[2].end.has_value());

    Platform::CancellationSource cancel;
    cancel.cancel();
    auto reader = readerOf(store);
    ASSERT_TRUE(reader);
    EXPECT_EQ(DashboardStoreSegments::read(*reader, nine, nine.addSecs(3600), cancel.token()),
              std::nullopt);
}

// A read table is kept without the look-up it was filled through: its texts are still found,
// and a text added later takes the place it already has rather than a second one.
TEST(DashboardStoreSegmentsTest, AReadTableFindsItsTextsAndAddsNoneTwice)
{
    TestSupport::TestStore store;
    TestSupport::TestRecords records(store, nine);
    IssueTask* task = records.task(QStringLiteral("Revisar"));
    segmentAt(records, 0, 5, task);
    segmentAt(records, 5, 5);
    ASSERT_TRUE(store.context().save());
    auto reader = readerOf(store);
    ASSERT_TRUE(reader);
    DashboardSegmentTable table =
        DashboardStoreSegments::read(*reader, nine, nine.addSecs(3600)).value();
    const qsizetype texts = table.textCount();
    const int taskID = table.knownPosition(task->stableID());
    ASSERT_NE(taskID, DashboardSegmentTable::none);
    EXPECT_EQ(table.text(taskID), task->stableID());
    EXPECT_EQ(table.knownPosition(QStringLiteral("unassigned")), DashboardSegmentTable::none);

    DashboardSegment again = table.segment(0);
    again.start = nine.addSecs(1200);
    again.end = nine.addSecs(1500);
    table.append(again);
    EXPECT_EQ(table.textCount(), texts);
    EXPECT_EQ(table.rows().last().taskID, table.rows().first().taskID);
    EXPECT_EQ(table.segment(table.size() - 1).appName, QStringLiteral("Editor"));
    table.append(DashboardSegment{.start = nine, .end = nine.addSecs(60), .appName = "Navegador"});
    EXPECT_EQ(table.textCount(), texts + 2) << "its key and its name";
    EXPECT_EQ(table.knownPosition(QStringLiteral("Navegador")), texts + 1);
}

// Read through three connections at once, each a run of the rows: the same table as one
// connection's read, row for row and in its order, with the segment saved last but begun
// first (its row after every other, its time across every run's), the running ones, the manual
// timer's and those outside the period left where one read leaves them; and all of it at the
// moment the read began, a save after it seen by none of the connections. Its two tasks are far
// apart in their table, so they are looked up rather than read with the rows between.
TEST(DashboardStoreSegmentsTest, SeveralConnectionsReadWhatOneReadsAtOneMoment)
{
    TestSupport::TempFolder folder;
    TestSupport::TestStore store(folder.file(QStringLiteral("store.sqlite")));
    TestSupport::TestRecords records(store, nine);
    IssueTask* revisar = records.task(QStringLiteral("Revisar"));
    for (int i = 0; i < 12; ++i)
        records.task(QStringLiteral("Sem tempo %1").arg(i)); // the tasks read are far apart
    IssueTask* const tasks[] = {revisar, records.task(QStringLiteral("Ligar")), nullptr};
    Project* project = records.project(QStringLiteral("Obra"));
    segmentAt(records, -60, 10); // ends before the period
    for (int i = 0; i < 30; ++i) {
        ActivitySegment* segment =
            segmentAt(records, 7 * i, 5, tasks[i % 3], i % 4 ? nullptr : project);
        segment->setAppName(i % 2 ? QStringLiteral("Editor") : QStringLiteral("Navegador"));
        if (i % 9 == 4)
            segment->setSourceRawValue(QStringLiteral("manual"));
    }
    segmentAt(records, 100, {}, tasks[0]); // still running
    ASSERT_TRUE(store.context().save());
    segmentAt(records, -5, 240, tasks[1]); // saved last, across the period
    segmentAt(records, 150, {});
    ASSERT_TRUE(store.context().save());

    const QDateTime start = nine;
    const QDateTime end = nine.addSecs(200 * 60);
    const auto segmentsOf = [](const DashboardSegmentTable& table) {
        QList<DashboardSegment> segments;
        for (qsizetype i = 0; i < table.size(); ++i)
            segments.append(table.segment(i));
        return segments;
    };
    auto one = readerOf(store);
    auto second = readerOf(store);
    auto third = readerOf(store);
    ASSERT_TRUE(one && second && third);
    const QList<DashboardSegment> alone =
        segmentsOf(DashboardStoreSegments::read(*one, start, end).value());
    ASSERT_EQ(alone.size(), 26 + 3) << "those begun before its end, the manual timer's left out";
    EXPECT_EQ(alone[alone.size() - 3].start, nine.addSecs(-300)) << "in the order of the rows";

    QThreadPool threads;
    const DashboardStoreSegments::Snapshot moment(*one, {second.get(), third.get()}, threads);
    EXPECT_EQ(moment.connectionCount(), 3);
    segmentAt(records, 30, 5, tasks[0]);
    ASSERT_TRUE(store.context().save());
    EXPECT_EQ(segmentsOf(moment.read(start, end).value()), alone);
    QList<DashboardSegment> later;
    for (const DashboardSegment& segment : alone)
        if (!segment.end || *segment.end > nine.addSecs(3600))
            later.append(segment);
    EXPECT_EQ(segmentsOf(moment.read(nine.addSecs(3600), end).value()), later);
}

// A row saved before those whose ends come first in the period, and ending after them, is read
// in its place, first, by one connection and by several: the runs begin at the period's first
// row, not at its first end's.
TEST(DashboardStoreSegmentsTest, ARowSavedBeforeThePeriodsFirstEndIsReadInItsPlace)
{
    TestSupport::TempFolder folder;
    TestSupport::TestStore store(folder.file(QStringLiteral("store.sqlite")));
    TestSupport::TestRecords records(store, nine);
    segmentAt(records, -60, 10);  // ends before the period
    segmentAt(records, -30, 300); // ends after every other
    for (int i = 0; i < 6; ++i)
        segmentAt(records, 10 * i, 5);
    ASSERT_TRUE(store.context().save());
    const QDateTime start = nine;
    const QDateTime end = nine.addSecs(400 * 60);
    auto one = readerOf(store);
    auto second = readerOf(store);
    auto third = readerOf(store);
    ASSERT_TRUE(one && second && third);
    const DashboardSegmentTable alone = DashboardStoreSegments::read(*one, start, end).value();
    ASSERT_EQ(alone.size(), 7);
    EXPECT_EQ(alone.segment(0).start, nine.addSecs(-30 * 60));
    QThreadPool threads;
    for (const std::vector<Store::ReadOnlyConnection*>& helpers :
         {std::vector{second.get()}, std::vector{second.get(), third.get()}}) {
        SCOPED_TRACE(helpers.size() + 1);
        const DashboardStoreSegments::Snapshot moment(*one, helpers, threads);
        ASSERT_EQ(moment.connectionCount(), int(helpers.size()) + 1);
        EXPECT_EQ(moment.read(start, end).value(), alone);
    }
}

TEST(DashboardStoreCalculationTest, GivesTheMetricsOfThePeriodsSavedSegmentsOnTheAskingThread)
{
    TestSupport::TempFolder folder;
    TestSupport::TestStore store(folder.file(QStringLiteral("store.sqlite")));
    TestSupport::TestRecords records(store, nine);
    IssueTask* task = records.task(QStringLiteral("Revisar"));
    segmentAt(records, -30, 40, task);
    segmentAt(records, 20, 20);
    ASSERT_TRUE(store.context().save());
    TestSupport::TestScreenContext screen(store.context());

    DashboardInput input{.period = AppDateRange::preset(AppDateRangePreset::today),
                         .calendar = TestSupport::saoPauloCalendar,
                         .now = nine.addSecs(3600)};
    input.tasks = DashboardInput::snapshot({task}, input.period, input.calendar, input.now).tasks;
    DashboardInput expected = input;
    {
        auto reader = readerOf(store);
        ASSERT_TRUE(reader);
        expected.segments =
            *DashboardStoreSegments::read(*reader, inSaoPaulo(2026, 3, 10, 0), input.now);
    }
    ASSERT_EQ(expected.segments.size(), 2);

    QThread* answeredOn = nullptr;
    const DashboardPageModel::Calculation calculation = DashboardStoreCalculation::over(screen);
    QFuture<std::optional<DashboardMetrics>> future = calculation(input, {}).then(
        QtFuture::Launch::Sync, [&](std::optional<DashboardMetrics> metrics) {
            answeredOn = QThread::currentThread();
            return metrics;
        });
    ASSERT_TRUE(TestSupport::waitUntilFinished(future));
    EXPECT_EQ(answeredOn, QThread::currentThread());
    const std::optional<DashboardMetrics> metrics = future.result();
    ASSERT_TRUE(metrics.has_value());
    EXPECT_EQ(metrics, DashboardMetrics::make(expected));
    EXPECT_DOUBLE_EQ(metrics->seconds, 3600.0);
    ASSERT_FALSE(metrics->taskTimes.isEmpty());
    EXPECT_EQ(metrics->taskTimes[0].name, QStringLiteral("Revisar"));
    EXPECT_EQ(metrics->openCount, 1);
}

// The segments last read serve a span inside theirs at the same records revision; another
// revision reads the store again.
TEST(DashboardStoreCalculationTest, ASpanInsideTheLastReadAtTheSameRevisionTakesItsSegments)
{
    TestSupport::TempFolder folder;
    TestSupport::TestStore store(folder.file(QStringLiteral("store.sqlite")));
    TestSupport::TestRecords records(store, nine);
    segmentAt(records, 0, 30);
    ASSERT_TRUE(store.context().save());
    TestSupport::TestScreenContext screen(store.context());
    const DashboardPageModel::Calculation calculation = DashboardStoreCalculation::over(screen);
    const auto secondsOf = [&](AppDateRangePreset preset, int revision) {
        const DashboardInput input{.period = AppDateRange::preset(preset),
                                   .calendar = TestSupport::saoPauloCalendar,
                                   .now = nine.addSecs(3600),
                                   .recordsRevision = revision};
        QFuture<std::optional<DashboardMetrics>> future = calculation(input, {});
        EXPECT_TRUE(TestSupport::waitUntilFinished(future));
        return future.result().value().seconds;
    };
    EXPECT_DOUBLE_EQ(secondsOf(AppDateRangePreset::last7Days, 0), 1800.0);

    segmentAt(records, 40, 10);
    ASSERT_TRUE(store.context().save());
    EXPECT_DOUBLE_EQ(secondsOf(AppDateRangePreset::today, 0), 1800.0)
        << "inside the last seven days as read, at the revision they were read at";
    EXPECT_DOUBLE_EQ(secondsOf(AppDateRangePreset::today, 1), 2400.0);
    EXPECT_DOUBLE_EQ(secondsOf(AppDateRangePreset::last30Days, 1), 2400.0)
        << "wider than the last read";
}

// A period inside the last 30 days is read with all of them: the change to the 30 days, at the
// same revision, takes the kept read (a segment saved since is not in it) and gives what a read
// of the 30 days gives. A period that is no such preset reads its own span.
TEST(DashboardStoreCalculationTest, APeriodInsideTheLastThirtyDaysReadsThemAllForTheChangeToThem)
{
    TestSupport::TempFolder folder;
    TestSupport::TestStore store(folder.file(QStringLiteral("store.sqlite")));
    TestSupport::TestRecords records(store, nine);
    constexpr int day = 24 * 60;
    segmentAt(records, 0, 30);
    segmentAt(records, -20 * day, 10);
    ASSERT_TRUE(store.context().save());
    TestSupport::TestScreenContext screen(store.context());
    const AppDateRange thirtyDays = AppDateRange::preset(AppDateRangePreset::last30Days);
    for (const AppDateRangePreset shorter :
         {AppDateRangePreset::today, AppDateRangePreset::last24Hours, AppDateRangePreset::last7Days,
          AppDateRangePreset::last15Days}) {
        SCOPED_TRACE(title(shorter).toStdString());
        DashboardStoreCalculation calculation(screen);
        EXPECT_DOUBLE_EQ(secondsOf(calculation, AppDateRange::preset(shorter), 0), 1800.0);
        ActivitySegment* later = segmentAt(records, -25 * day, 5);
        ASSERT_TRUE(store.context().save());
        EXPECT_DOUBLE_EQ(secondsOf(calculation, thirtyDays, 0), 2400.0) << "the kept read";
        EXPECT_DOUBLE_EQ(secondsOf(calculation, thirtyDays, 1), 2700.0) << "read again";
        store.context().remove(later);
        ASSERT_TRUE(store.context().save());
    }
    // Three weeks up to two days ago, a custom span: its own read.
    DashboardStoreCalculation calculation(screen);
    const AppDateRange custom = AppDateRange::custom(nine.addDays(-21), nine.addDays(-2));
    EXPECT_DOUBLE_EQ(secondsOf(calculation, custom, 0), 600.0);
    segmentAt(records, -25 * day, 5);
    ASSERT_TRUE(store.context().save());
    EXPECT_DOUBLE_EQ(secondsOf(calculation, thirtyDays, 0), 2700.0) << "wider than the read";
}

// Held until the result is shown, the work after it holds no read of the store: a save meanwhile
// goes through, on a file and in memory (where an open read locks a writer out), and the 30 days
// are read once the work goes on, with what was saved. A held job goes on, without being shown,
// when a newer calculation comes or the calculation goes.
TEST(DashboardStoreCalculationTest, TheWorkHeldUntilTheResultIsShownLetsASaveThrough)
{
    TestSupport::TempFolder folder;
    for (const bool inMemory : {false, true}) {
        SCOPED_TRACE(inMemory ? "in memory" : "on a file");
        std::optional<TestSupport::TestStore> store;
        if (inMemory)
            store.emplace();
        else
            store.emplace(folder.file(QStringLiteral("store.sqlite")));
        TestSupport::TestRecords records(*store, nine);
        constexpr int day = 24 * 60;
        segmentAt(records, 0, 30);
        segmentAt(records, -20 * day, 10);
        ASSERT_TRUE(store->context().save());
        TestSupport::TestScreenContext screen(store->context());
        for (const bool shown : {true, false}) {
            SCOPED_TRACE(shown ? "shown" : "a newer calculation first");
            DashboardStoreCalculation calculation(screen);
            calculation.holdAheadUntilShown();
            EXPECT_DOUBLE_EQ(
                secondsOf(calculation, AppDateRange::preset(AppDateRangePreset::last7Days), 0),
                1800.0);
            ActivitySegment* later = segmentAt(records, -25 * day, 5);
            ASSERT_TRUE(store->context().save()) << "a save while the work is held";
            if (shown)
                calculation.resultShown();
            EXPECT_DOUBLE_EQ(
                secondsOf(calculation, AppDateRange::preset(AppDateRangePreset::last30Days), 0),
                2700.0)
                << "the 30 days read once let go";
            EXPECT_DOUBLE_EQ(
                secondsOf(calculation, AppDateRange::preset(AppDateRangePreset::last30Days), 1),
                2700.0);
            store->context().remove(later);
            ASSERT_TRUE(store->context().save());
        }
        DashboardStoreCalculation goes(screen);
        goes.holdAheadUntilShown();
        EXPECT_DOUBLE_EQ(secondsOf(goes, AppDateRange::preset(AppDateRangePreset::last7Days), 0),
                         1800.0);
    }
}

// The read is kept between calculations at one revision (the page hidden and shown again among
// them); a new revision reads the store again.
TEST(DashboardStoreCalculationTest, AKeptReadServesItsRevisionAndANewOneIsReadAgain)
{
    TestSupport::TempFolder folder;
    TestSupport::TestStore store(folder.file(QStringLiteral("store.sqlite")));
    TestSupport::TestRecords records(store, nine);
    segmentAt(records, 0, 30);
    ASSERT_TRUE(store.context().save());
    TestSupport::TestScreenContext screen(store.context());
    DashboardStoreCalculation calculation(screen);
    const auto secondsToday = [&](int revision = 0) {
        return secondsOf(calculation, AppDateRange::preset(AppDateRangePreset::today), revision);
    };
    EXPECT_DOUBLE_EQ(secondsToday(), 1800.0);
    segmentAt(records, 40, 10);
    ASSERT_TRUE(store.context().save());
    EXPECT_DOUBLE_EQ(secondsToday(), 1800.0) << "kept";
    EXPECT_DOUBLE_EQ(secondsToday(), 1800.0) << "kept again";
    EXPECT_DOUBLE_EQ(secondsToday(1), 2400.0);
}

// The read ahead serves the calculation that follows it at the same revision; a save the page
// has counted since is read again.
TEST(DashboardStoreCalculationTest, AReadAheadServesTheNextCalculationAtItsRevision)
{
    TestSupport::TempFolder folder;
    TestSupport::TestStore store(folder.file(QStringLiteral("store.sqlite")));
    TestSupport::TestRecords records(store, nine);
    segmentAt(records, 0, 30);
    ASSERT_TRUE(store.context().save());
    TestSupport::TestScreenContext screen(store.context());
    DashboardStoreCalculation calculation(screen);
    const auto today = [](int revision) {
        return DashboardInput{.period = AppDateRange::preset(AppDateRangePreset::today),
                              .calendar = TestSupport::saoPauloCalendar,
                              .now = nine.addSecs(3600),
                              .recordsRevision = revision};
    };
    const auto seconds = [&](int revision) {
        QFuture<std::optional<DashboardMetrics>> future =
            calculation.calculate(today(revision), {});
        EXPECT_TRUE(TestSupport::waitUntilFinished(future));
        return future.result().value().seconds;
    };
    QFuture<bool> read = calculation.readAhead(today(0));
    ASSERT_TRUE(TestSupport::waitUntilFinished(read));
    EXPECT_TRUE(read.result());
    segmentAt(records, 40, 10);
    ASSERT_TRUE(store.context().save());
    EXPECT_DOUBLE_EQ(seconds(0), 1800.0) << "the read ahead, from before the save";
    EXPECT_DOUBLE_EQ(seconds(1), 2400.0);
}

// After a shorter period's result, the 30 days' metrics are worked out ahead from the kept read:
// the change to them gives what a plain calculation of that read gives, and a request that
// differs in anything but its period (another minute, other task figures, another zone, a save
// counted) is calculated for itself, over a new read where the kept one does not hold it.
TEST(DashboardStoreCalculationTest, TheThirtyDaysWorkedOutAheadServeOnlyTheirOwnRequest)
{
    TestSupport::TempFolder folder;
    TestSupport::TestStore store(folder.file(QStringLiteral("store.sqlite")));
    TestSupport::TestRecords records(store, nine);
    constexpr int day = 24 * 60;
    IssueTask* task = records.task(QStringLiteral("Revisar"));
    segmentAt(records, -20 * day, 10, task);
    segmentAt(records, 0, 30, task);
    segmentAt(records, 40, {}); // still running at every minute asked
    ASSERT_TRUE(store.context().save());
    TestSupport::TestScreenContext screen(store.context());

    const DashboardInput sevenDays{.period = AppDateRange::preset(AppDateRangePreset::last7Days),
                                   .calendar = TestSupport::saoPauloCalendar,
                                   .now = nine.addSecs(3600)};
    DashboardInput thirtyDays = sevenDays;
    thirtyDays.period = AppDateRange::preset(AppDateRangePreset::last30Days);
    DashboardInput nextMinute = thirtyDays;
    nextMinute.now = thirtyDays.now.addSecs(60);
    DashboardInput completed = thirtyDays;
    completed.tasks = {{.completed = true, .completedAt = nine}};
    DashboardInput tokyo = thirtyDays;
    tokyo.calendar = TaskCalendar(QTimeZone("Asia/Tokyo"), Qt::Monday);
    DashboardInput saved = thirtyDays;
    saved.recordsRevision = 1;
    const struct {
        const char* request;
        DashboardInput input;
        bool readAgain; // the kept read does not hold its span or revision
    } cases[] = {{"the same minute", thirtyDays, false},
                 {"another minute", nextMinute, true},
                 {"other task figures", completed, false},
                 {"another zone", tokyo, true},
                 {"a save counted", saved, true}};
    for (const auto& example : cases) {
        SCOPED_TRACE(example.request);
        const DashboardInput& input = example.input;
        const auto span = input.period.interval(input.now, input.calendar);
        const auto segmentsNow = [&] {
            auto reader = readerOf(store);
            return reader ? *DashboardStoreSegments::read(*reader, span.start,
                                                          std::min(span.end, input.now))
                          : DashboardSegmentTable();
        };
        DashboardInput plain = input;
        plain.segments = segmentsNow();
        DashboardStoreCalculation calculation(screen);
        const auto answer = [&calculation](const DashboardInput& asked) {
            QFuture<std::optional<DashboardMetrics>> future = calculation.calculate(asked, {});
            EXPECT_TRUE(TestSupport::waitUntilFinished(future));
            return future.result().value();
        };
        answer(sevenDays);
        // Queued behind the job before and the work it does ahead.
        ASSERT_TRUE(TestSupport::waitUntilFinished(calculation.readAhead(sevenDays)));
        ActivitySegment* later = segmentAt(records, -25 * day, 5);
        ASSERT_TRUE(store.context().save());
        if (example.readAgain)
            plain.segments = segmentsNow();
        EXPECT_EQ(answer(input), DashboardMetrics::make(plain));
        store.context().remove(later);
        ASSERT_TRUE(store.context().save());
    }
}
