// The page's calculations with their results held back until the test lets them arrive: the
// loading, showing and failed states, which changes start a new calculation, the old result
// kept for a new minute and dropped for a new period, and late results never shown.
#include "ActivityScreens/Dashboard/DashboardPageModel.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestScreenContext.h"
#include "TestStore.h"

#include <QCoreApplication>
#include <QPromise>
#include <gtest/gtest.h>

using TestSupport::inSaoPaulo;

namespace {

using Phase = DashboardPageModel::Phase;

// Each calculation waits for the test to finish it.
struct HeldCalculations {
    // What the page asked for, the token it can cancel with, and the promise behind the future it
    // is waiting on.
    struct Held {
        DashboardInput input;
        Platform::CancellationToken cancel;
        std::shared_ptr<QPromise<std::optional<DashboardMetrics>>> promise;
    };
    std::vector<Held> held;

    // The function returned captures this object by pointer, so the object must stay where it is
    // and outlive the page that calls it.
    DashboardPageModel::Calculation calculation()
    {
        return [this](const DashboardInput& input, const Platform::CancellationToken& cancel) {
            auto promise = std::make_shared<QPromise<std::optional<DashboardMetrics>>>();
            promise->start();
            held.push_back({input, cancel, promise});
            return promise->future();
        };
    }
    // Gives the result for the input as it was asked. The events are then processed so that the
    // result has reached the page before the test looks at it.
    void finish(std::size_t index)
    {
        held[index].promise->addResult(DashboardMetrics::make(held[index].input));
        held[index].promise->finish();
        QCoreApplication::processEvents();
    }
    // The calculation ends with an exception in place of a result, delivered in the same way.
    void fail(std::size_t index)
    {
        held[index].promise->setException(std::make_exception_ptr(std::runtime_error("boom")));
        held[index].promise->finish();
        QCoreApplication::processEvents();
    }
};

// The defaults and the held calculations are declared before the page because it is built from
// them. Members are destroyed in reverse, so the page also goes first.
class DashboardPageModelTest : public ::testing::Test {
protected:
    DashboardPageModelTest() : defaults(Platform::UserDefaults::makeInMemory()) {}

    void update(const QDateTime& now) { page->update({}, now, TestSupport::saoPauloCalendar); }

    std::unique_ptr<Platform::UserDefaults> defaults;
    HeldCalculations calculations;
    std::unique_ptr<DashboardPageModel> page =
        std::make_unique<DashboardPageModel>(*defaults, calculations.calculation());
};

// Five seconds into the minute: 30 more stay within it, and 60 more reach the next one.
const QDateTime tenFifteen = inSaoPaulo(2026, 3, 10, 10, 15, 5);

// A saved store with one task, and a window's context over it for the page to read through.
class DashboardPageModelStoreTest : public DashboardPageModelTest {
protected:
    // The task is saved before the test begins, so the saves a test makes carry only its own
    // changes.
    void SetUp() override { ASSERT_TRUE(store.context().save()); }

    // The store comes first, as the records and the screen context are both made over it.
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, tenFifteen};
    IssueTask* task = records.task(QStringLiteral("Revisar"));
    TestSupport::TestScreenContext screen{store.context()};
};

} // namespace

TEST_F(DashboardPageModelTest, ShowsLoadingUntilTheFirstResultAndCalculatesOncePerRequest)
{
    EXPECT_EQ(page->range(), AppDateRange::defaultValue());
    update(tenFifteen);
    EXPECT_EQ(page->phase(), Phase::loading);
    update(tenFifteen.addSecs(30));
    EXPECT_EQ(calculations.held.size(), 1u) << "a redraw within the minute starts nothing";
    calculations.finish(0);
    EXPECT_EQ(page->phase(), Phase::showing);
    // The default period is seven days, with a bucket for each.
    EXPECT_EQ(page->metrics()->buckets.size(), 7);
    EXPECT_FALSE(page->hourlyBuckets());
}

TEST_F(DashboardPageModelTest, ANewMinuteKeepsTheResultAndCancelsTheRunningCalculation)
{
    update(tenFifteen);
    calculations.finish(0);
    page->toggleContext({});
    page->showMoreContexts();
    update(tenFifteen.addSecs(60));
    ASSERT_EQ(calculations.held.size(), 2u);
    EXPECT_EQ(page->phase(), Phase::showing) << "the old result stays during the recalculation";
    // The request for 10:16 is still unfinished when 10:17 is asked for, so it is the one to be
    // cancelled.
    update(tenFifteen.addSecs(120));
    ASSERT_EQ(calculations.held.size(), 3u);
    EXPECT_TRUE(calculations.held[1].cancel.isCancelled());
    // A result that arrives late despite the cancellation. The end shown must still be 10:15.
    calculations.finish(1);
    EXPECT_EQ(page->metrics()->end, DashboardInput::wholeMinute(tenFifteen))
        << "a replaced request's result is dropped";
    calculations.finish(2);
    EXPECT_EQ(page->metrics()->end, DashboardInput::wholeMinute(tenFifteen.addSecs(120)));
    EXPECT_TRUE(page->expandedContext().has_value()) << "the same period keeps the view state";
    // One request for more took the count to 25, from the 5 that a new period starts with.
    EXPECT_EQ(page->visibleContextCount(), 25);
}

TEST_F(DashboardPageModelTest, ANewPeriodStartsFromLoadingWithTheViewStateReset)
{
    update(tenFifteen);
    calculations.finish(0);
    page->setShowsChartData(true);
    page->toggleContext({});
    page->showMoreContexts();
    // The choice is written to the defaults at once, before any calculation for it is started.
    page->setRange(AppDateRange::preset(AppDateRangePreset::today));
    EXPECT_EQ(defaults->stringValue(DashboardPageModel::rangeKey),
              QStringLiteral(R"({"preset":{"_0":"today"}})"));
    // The moment is the same as before, so only the new period can account for the second
    // calculation.
    update(tenFifteen);
    EXPECT_EQ(page->phase(), Phase::loading);
    EXPECT_FALSE(page->showsChartData());
    EXPECT_FALSE(page->expandedContext().has_value());
    EXPECT_EQ(page->visibleContextCount(), 5);
    calculations.finish(1);
    EXPECT_TRUE(page->hourlyBuckets());
    // Midnight to 10:15 touches eleven hours, from 0 to 10.
    EXPECT_EQ(page->metrics()->buckets.size(), 11);
}

TEST_F(DashboardPageModelTest, AFailureOffersARetryThatLoadsAgain)
{
    update(tenFifteen);
    calculations.fail(0);
    EXPECT_EQ(page->phase(), Phase::failed);
    // The retry starts the second calculation by itself, with no further update from the test.
    page->retry();
    EXPECT_EQ(page->phase(), Phase::loading);
    calculations.finish(1);
    EXPECT_EQ(page->phase(), Phase::showing);
}

TEST_F(DashboardPageModelTest, ACancelledCalculationIsNoFailure)
{
    update(tenFifteen);
    // An empty result is how a calculation says it gave up. The page goes on waiting and shows no
    // error.
    calculations.held[0].promise->addResult(std::nullopt);
    calculations.held[0].promise->finish();
    QCoreApplication::processEvents();
    EXPECT_EQ(page->phase(), Phase::loading);
}

TEST_F(DashboardPageModelTest, AMalformedStoredPeriodReadsAsTheLastSevenDays)
{
    defaults->setString(DashboardPageModel::rangeKey, QStringLiteral("{broken"));
    EXPECT_EQ(page->range(), AppDateRange::defaultValue());
}

// Once it reads through a window's context, each reload is a request for the window's tasks;
// a save of segments, tasks or projects makes the next one new, a save of anything else does not.
TEST_F(DashboardPageModelStoreTest, AsksAgainAfterSavesOfWhatTheMetricsRead)
{
    page->reload();
    EXPECT_TRUE(calculations.held.empty()) << "nothing to read before it is given a context";

    page->readFrom(screen);
    int saves = 0;
    // Counts the page's announcements, to tell apart the saves that matter to it from the others.
    QObject::connect(page.get(), &DashboardPageModel::recordsSaved, [&] { ++saves; });
    page->reload();
    ASSERT_EQ(calculations.held.size(), 1u);
    EXPECT_EQ(calculations.held[0].input.tasks.size(), 1);
    EXPECT_TRUE(calculations.held[0].input.segments.isEmpty()) << "read by the calculation";
    page->reload();
    EXPECT_EQ(calculations.held.size(), 1u) << "nothing changed";

    records.tag(QStringLiteral("casa"), QStringLiteral("blue"));
    ASSERT_TRUE(store.context().save());
    page->reload();
    // The save itself went through, but the page announces nothing for it.
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(calculations.held.size(), 1u) << "a tag is not read by the metrics";

    records.segment(task);
    ASSERT_TRUE(store.context().save());
    EXPECT_EQ(saves, 1);
    page->reload();
    ASSERT_EQ(calculations.held.size(), 2u);

    // No segment is changed here, only the task, and that is enough for a new request.
    task->setTitle(QStringLiteral("Revisar o contrato"));
    ASSERT_TRUE(store.context().save());
    page->reload();
    EXPECT_EQ(calculations.held.size(), 3u) << "a segment shows its task's title";
}

// The tasks' figures are read again after a save that touched tasks, and kept otherwise: another
// period between saves is asked for with the figures read before it.
TEST_F(DashboardPageModelStoreTest, ReadsTheTasksFiguresAgainAfterEachSaveOfTasks)
{
    page->readFrom(screen);
    page->reload();
    ASSERT_EQ(calculations.held.size(), 1u);
    // With an empty list this would read a default task and not fail. The size of the list is
    // checked in the test before.
    EXPECT_FALSE(calculations.held[0].input.tasks.value(0).doing);

    task->setExecutionStatus(ExecutionStatus::doing);
    ASSERT_TRUE(store.context().save());
    page->reload();
    ASSERT_EQ(calculations.held.size(), 2u);
    EXPECT_TRUE(calculations.held[1].input.tasks.value(0).doing);

    page->setRange(AppDateRange::preset(AppDateRangePreset::today));
    page->reload();
    ASSERT_EQ(calculations.held.size(), 3u);
    // The period changed with no save between, so the request is new but its tasks are the same.
    EXPECT_EQ(calculations.held[2].input.tasks, calculations.held[1].input.tasks);

    records.task(QStringLiteral("Ligar"));
    ASSERT_TRUE(store.context().save());
    page->reload();
    ASSERT_EQ(calculations.held.size(), 4u);
    // A new task counts as a save of tasks just as an edited one does, so the list has grown to
    // two.
    EXPECT_EQ(calculations.held[3].input.tasks.size(), 2);
}
