// The dashboard's kept read brought to a later moment by the rows the saves named: row for row
// the read of that moment, for each kind of save; and the read made ahead of any page, which the
// page's first request finds current after the saves that came since, one during it too.
#include "ActivityScreens/Dashboard/DashboardStoreCalculation.h"
#include "ActivityScreens/Dashboard/DashboardStoreSegments.h"
#include "DashboardTestSegments.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ReadOnlyConnection.h"
#include "Platform/Store/SavedChanges.h"
#include "TempFolder.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestScreenContext.h"
#include "TestStore.h"
#include "TestWait.h"

#include <functional>
#include <gtest/gtest.h>

using TestSupport::inSaoPaulo;

namespace {

const QDateTime morning = inSaoPaulo(2026, 3, 10, 9);

// A month of a few tasks and projects: segments before the period, in it (their own project
// or their task's, several applications, one still running) and one begun after its end.
struct KeptMonth {
    explicit KeptMonth(const QString& file) : store(file), records(store, morning)
    {
        obra = records.project(QStringLiteral("Obra"));
        juridico = records.project(QStringLiteral("Jurídico"));
        revisar = records.task(QStringLiteral("Revisar"), obra);
        ligar = records.task(QStringLiteral("Ligar"));
        planejar = records.task(QStringLiteral("Planejar"), juridico);
        segment(-120, 10, revisar); // ends before the period
        IssueTask* const tasks[] = {revisar, ligar, planejar, nullptr};
        for (int i = 0; i < 12; ++i) {
            ActivitySegment* made =
                segment(10 * i, 8, tasks[i % 4], i % 3 == 1 ? juridico : nullptr);
            if (i % 2)
                made->setAppName(QStringLiteral("Navegador"));
        }
        first = segment(0, 5, revisar);
        running = segment(100, {}, ligar);
        afterTheEnd = segment(130, 5, revisar);
        EXPECT_TRUE(store.context().save());
    }

    ActivitySegment* segment(int minutes, std::optional<int> length, IssueTask* task = nullptr,
                             Project* project = nullptr)
    {
        return DashboardTesting::segmentAt(records, morning, minutes, length, task, project);
    }

    std::unique_ptr<Store::ReadOnlyConnection> reader()
    {
        auto opened = store.context().openReadOnlyConnection();
        EXPECT_TRUE(opened.ok());
        return opened.ok() ? std::move(opened).value() : nullptr;
    }

    // What a fresh read of the store's moment gives for `input`.
    std::optional<DashboardMetrics> freshMetrics(DashboardInput input)
    {
        auto connection = reader();
        if (!connection)
            return std::nullopt;
        const auto span = input.period.interval(input.now, input.calendar);
        input.segments = *DashboardStoreSegments::read(*connection, span.start, input.now);
        return DashboardMetrics::make(input);
    }

    TestSupport::TestStore store;
    TestSupport::TestRecords records;
    Project* obra;
    Project* juridico;
    IssueTask* revisar;
    IssueTask* ligar;
    IssueTask* planejar;
    ActivitySegment* first;
    ActivitySegment* running;
    ActivitySegment* afterTheEnd;
};

QList<DashboardSegment> keptSegments(const DashboardSegmentTable& table)
{
    QList<DashboardSegment> segments;
    for (qsizetype i = 0; i < table.size(); ++i)
        segments.append(table.segment(i));
    return segments;
}

// The last 30 days two hours after nine, asked before any page.
DashboardInput monthAhead()
{
    return {.period = AppDateRange::preset(AppDateRangePreset::last30Days),
            .calendar = TestSupport::saoPauloCalendar,
            .now = morning.addSecs(120 * 60),
            .recordsRevision = DashboardStoreCalculation::beforeAnyPage};
}

// What each kind of save does to the month, saved.
struct KeptChange {
    const char* save;
    std::function<void(KeptMonth&)> make;
    int endMinutes = 120; // where the second read ends
};

const KeptChange keptChanges[] = {
    {"nothing saved, the same minute", [](KeptMonth&) {}},
    {"nothing saved, the end moved past a segment's start", [](KeptMonth&) {}, 140},
    {"a segment inserted", [](KeptMonth& month) { month.segment(112, 3, month.planejar); }},
    {"a segment moved out of the period",
     [](KeptMonth& month) {
         month.first->setStartedAt(morning.addSecs(-3 * 3600));
         month.first->setEndedAt(morning.addSecs(-2 * 3600));
     }},
    {"a segment moved into the period",
     [](KeptMonth& month) { month.afterTheEnd->setStartedAt(morning.addSecs(60 * 115)); }},
    {"a segment deleted", [](KeptMonth& month) { month.store.context().remove(month.first); }},
    {"the running segment ended",
     [](KeptMonth& month) {
         month.running->setEndedAt(morning.addSecs(60 * 110));
         month.running->setDurationMilliseconds(600'000);
     }},
    {"a segment given a new application",
     [](KeptMonth& month) { month.first->setAppName(QStringLiteral("Terminal")); }},
    {"a segment given another task",
     [](KeptMonth& month) { month.first->setTask(month.records.task(QStringLiteral("Nova"))); }},
    {"a task renamed",
     [](KeptMonth& month) { month.revisar->setTitle(QStringLiteral("Revisão")); }},
    {"a task moved to another project",
     [](KeptMonth& month) { month.revisar->setProject(month.juridico); }},
    {"a project renamed",
     [](KeptMonth& month) { month.juridico->setName(QStringLiteral("Jurí")); }},
    {"a task deleted", [](KeptMonth& month) { month.store.context().remove(month.planejar); }},
    {"a project deleted", [](KeptMonth& month) { month.store.context().remove(month.juridico); }},
    {"a segment inserted and the end moved",
     [](KeptMonth& month) { month.segment(125, 3, month.ligar, month.obra); }, 150},
};

} // namespace

// A kept read with its sources, a save, and the table brought to the next moment: the same rows
// in the same order as a read of that moment, with the same texts.
TEST(DashboardKeptReadTest, ASaveAppliedToAKeptReadGivesTheReadOfItsMoment)
{
    for (const KeptChange& change : keptChanges) {
        SCOPED_TRACE(change.save);
        TestSupport::TempFolder folder;
        KeptMonth month(folder.file(QStringLiteral("store.sqlite")));
        auto reader = month.reader();
        ASSERT_TRUE(reader);
        const QDateTime start = morning;
        const QDateTime end = morning.addSecs(120 * 60);
        DashboardStoreSegments::TableSources sources;
        DashboardSegmentTable kept =
            DashboardStoreSegments::Snapshot(*reader).read(start, end, {}, &sources).value();
        ASSERT_EQ(kept.size(), 12 + 2) << "the segments begun before its end";

        DashboardStoreSegments::SavedRows saved;
        QObject::connect(&month.store.context(), &Store::ModelContext::savedChanges,
                         [&saved](const Store::SavedChanges& rows) { saved.add(rows); });
        change.make(month);
        ASSERT_TRUE(month.store.context().save());

        const QDateTime newEnd = morning.addSecs(60 * change.endMinutes);
        const DashboardStoreSegments::Snapshot now(*reader);
        ASSERT_TRUE(now.update(kept, sources, start, end, newEnd, saved)) << "applied, not read";
        EXPECT_EQ(sources.rowIds.size(), std::size_t(kept.size()));
        EXPECT_EQ(keptSegments(kept), keptSegments(now.read(start, newEnd).value()));
    }
}

// The stored period's segments read ahead, before a page asks: the page's first request, in the
// same minute with nothing saved, after each kind of save or a minute later, gives what a fresh
// read of that moment gives.
TEST(DashboardKeptReadTest, TheReadAheadServesThePagesFirstRequestAsAFreshReadWould)
{
    for (const KeptChange& change : keptChanges) {
        SCOPED_TRACE(change.save);
        TestSupport::TempFolder folder;
        KeptMonth month(folder.file(QStringLiteral("store.sqlite")));
        TestSupport::TestScreenContext screen(month.store.context());
        DashboardStoreCalculation calculation(screen);
        const DashboardInput ahead = monthAhead();
        QFuture<bool> read = calculation.readAhead(ahead);
        ASSERT_TRUE(TestSupport::waitUntilFinished(read));
        EXPECT_TRUE(read.result());

        change.make(month);
        ASSERT_TRUE(month.store.context().save());
        DashboardInput first = ahead;
        first.recordsRevision = 0;
        first.now = morning.addSecs(60 * change.endMinutes);
        QFuture<std::optional<DashboardMetrics>> answer = calculation.calculate(first, {});
        ASSERT_TRUE(TestSupport::waitUntilFinished(answer));
        EXPECT_EQ(answer.result(), month.freshMetrics(first));
    }
}

// A save while the month is read ahead, before it ends or after, is in the page's first result.
TEST(DashboardKeptReadTest, ASaveDuringTheReadAheadIsNotLost)
{
    TestSupport::TempFolder folder;
    KeptMonth month(folder.file(QStringLiteral("store.sqlite")));
    for (int i = 0; i < 2000; ++i)
        month.segment(-20 * 24 * 60 + i, 1, i % 2 ? month.ligar : nullptr);
    ASSERT_TRUE(month.store.context().save());
    TestSupport::TestScreenContext screen(month.store.context());
    DashboardStoreCalculation calculation(screen);
    DashboardInput input = monthAhead();
    QFuture<bool> read = calculation.readAhead(input);
    month.segment(60, 30, month.planejar);
    month.revisar->setTitle(QStringLiteral("Revisão"));
    ASSERT_TRUE(month.store.context().save());
    ASSERT_TRUE(TestSupport::waitUntilFinished(read));

    input.recordsRevision = 0;
    QFuture<std::optional<DashboardMetrics>> answer = calculation.calculate(input, {});
    ASSERT_TRUE(TestSupport::waitUntilFinished(answer));
    EXPECT_EQ(answer.result(), month.freshMetrics(input));
    const auto& tasks = answer.result()->taskTimes;
    EXPECT_TRUE(std::any_of(tasks.cbegin(), tasks.cend(), [](const DashboardMetrics::AppTime& t) {
        return t.name == QStringLiteral("Revisão");
    }));
}
