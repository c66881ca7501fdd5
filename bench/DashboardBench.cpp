// links: AppWidgets ActivityScreensWidgets ActivityScreens TasksWidgets Tasks DesignSystemWidgets
// links: Integrations Model PlatformDesktop PlatformCore Qt6::Widgets Qt6::Test
// The Dashboard in a real main window on X, on a store file of 10,000 tasks and 100,000 activity
// segments of the last month: opened from the sidebar for the first time, opened again, its
// period changed between the last 7 and the last 30 days (also first after coming back), and a
// tracker's save while it is shown, each until its result is painted; with the longest turn of
// the interface thread meanwhile and the heap the first open keeps, at its result and once the
// page has settled (the month read and counted after it, a second later; also as the kernel's
// resident set grew) and a second after Today took its place; each window has finished its
// start-up steps first. The floor is the same
// first open on the 10,000 tasks without segments. Then the parts alone: the metrics of the last 30
// days over 100,000 automatic segments of 40 apps, 500 tasks and 50 projects (a tenth overlapping
// their neighbour, a tenth not attributed), and the page showing that result at 1100 points, laying
// its cards out and painting it.
#include "ActivityScreens/ActivityPages.h"
#include "ActivityScreens/Dashboard/DashboardMetrics.h"
#include "ActivityScreens/Dashboard/DashboardPageModel.h"
#include "ActivityScreens/Dashboard/DashboardStoreSegments.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardCards.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardView.h"
#include "App/MainWindow/MainWindowState.h"
#include "BenchHeap.h"
#include "BenchPaints.h"
#include "BenchWindow.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Store/ReadOnlyConnection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QThread>
#include <QThreadPool>
#include <QTimeZone>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

DashboardInput thirtyDays(int segmentCount)
{
    const TaskCalendar calendar(QTimeZone("America/Sao_Paulo"), Qt::Sunday);
    const QDateTime now(QDate(2026, 3, 30), QTime(18, 0), calendar.timeZone());
    DashboardInput input{.period = AppDateRange::preset(AppDateRangePreset::last30Days),
                         .calendar = calendar,
                         .now = DashboardInput::wholeMinute(now)};
    const qint64 span = 30LL * 86400 * 1000;
    const qint64 step = span / segmentCount;
    const QDateTime first = now.toUTC().addMSecs(-span);
    input.segments.reserve(segmentCount);
    for (int i = 0; i < segmentCount; ++i) {
        DashboardInput::Segment s;
        s.start = first.addMSecs(qint64(i) * step);
        const qint64 length = i % 10 == 0 ? step * 3 / 2 : step * 9 / 10;
        s.end = s.start.addMSecs(length);
        s.milliseconds = length * 4 / 5;
        s.appID = QStringLiteral("com.example.app%1").arg(i % 40);
        s.appName = QStringLiteral("App %1").arg(i % 40);
        if (i % 10 != 3) {
            s.taskID = QStringLiteral("task-%1").arg(i % 500);
            s.taskName = QStringLiteral("Tarefa %1").arg(i % 500);
            s.projectID = QStringLiteral("project-%1").arg(i % 50);
            s.projectName = QStringLiteral("Projeto %1").arg(i % 50);
            s.assigned = true;
        }
        input.segments.append(std::move(s));
    }
    for (int i = 0; i < 500; ++i)
        input.tasks.append({.completed = i % 3 == 0,
                            .completedAt = now.addSecs(-qint64(i) * 3600),
                            .doing = i % 7 == 0,
                            .blocked = i % 11 == 0});
    return input;
}

void BM_DashboardMetricsThirtyDays(benchmark::State& state)
{
    const DashboardInput input = thirtyDays(int(state.range(0)));
    for (auto _ : state) {
        auto metrics = DashboardMetrics::make(input);
        benchmark::DoNotOptimize(metrics);
    }
}
BENCHMARK(BM_DashboardMetricsThirtyDays)->Arg(100'000)->Unit(benchmark::kMillisecond);

constexpr int segmentCount = 100'000;

double milliseconds(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

// The interface thread's turns until `done`, the longest of them kept: each runs the pending
// events, and the thread sleeps a millisecond between turns that leave it waiting.
template <class Done> void turnUntil(Done done, qint64& longest)
{
    QElapsedTimer patience;
    patience.start();
    while (!done()) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        longest = std::max(longest, turn.nsecsElapsed());
        if (done())
            break;
        if (patience.elapsed() > 120'000)
            qFatal("the dashboard never showed its result");
        QThread::msleep(1);
    }
}

// The period a home kept from an earlier start, stored before its window is made; the last 7
// days are the page's own, for which a fresh home stores nothing. Either is read ahead by the
// window's start, as the program's does.
struct KeptPeriod {
    explicit KeptPeriod(AppDateRangePreset period)
    {
        Platform::UserDefaults& defaults = Platform::UserDefaults::standard();
        if (period == AppDateRangePreset::last7Days)
            defaults.remove(DashboardPageModel::rangeKey);
        else
            defaults.setString(DashboardPageModel::rangeKey,
                               AppDateRange::preset(period).encoded());
    }
};

// A tracker's segment of a second, saved through the window's store.
void saveSegment(Store::ModelContext& context, const QDateTime& start)
{
    ActivitySegment::Fields f;
    f.startedAt = start;
    f.endedAt = start.addSecs(1);
    f.durationMilliseconds = 1000;
    f.appName = QStringLiteral("Navegador");
    f.appBundleId = QStringLiteral("org.example.browser");
    context.insert(std::make_unique<ActivitySegment>(f));
    if (!context.save().ok())
        qFatal("the segment was not saved");
}

// One window over the workspace, with the dashboard's page once it has been opened.
struct DashboardWindow {
    explicit DashboardWindow(const char* name, int segments = segmentCount,
                             AppDateRangePreset period = AppDateRangePreset::last7Days)
        : kept(period), bench(name, windowBenchTaskCount, segments)
    {
        // The window's start-up steps after its first frame (reading every task, the upkeep,
        // the kept period's segments read ahead) are the start's, not the Dashboard's: they
        // finish before anything is timed.
        qint64 untimed = 0;
        turnUntil([this] { return bench.window->isStartupWorkDone(); }, untimed);
    }

    // The page once shown, looked up once; its cards' paints counted from then on.
    DashboardView* view()
    {
        if (!page)
            for (DashboardView* made : bench.window->findChildren<DashboardView*>())
                if (made->isVisible()) {
                    page = made;
                    page->cards()->installEventFilter(&cardPaints);
                }
        return page && page->isVisible() ? page : nullptr;
    }
    // Once the counted changes reach `after` and the page shows a result, until its cards are
    // painted: by the window's own update request, or at once if it brought none.
    void paintOnceShown(qint64& longest, int after)
    {
        const int paintsBefore = cardPaints.paints;
        turnUntil(
            [&] {
                const DashboardView* shown = view();
                return shown && changes >= after &&
                       shown->page().phase() == DashboardPageModel::Phase::showing;
            },
            longest);
        QElapsedTimer paint;
        paint.start();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (cardPaints.paints == paintsBefore)
            page->repaint();
        longest = std::max(longest, paint.nsecsElapsed());
    }
    // From the sidebar until the result is painted; the click itself is a turn.
    void open(qint64& longest)
    {
        QElapsedTimer click;
        click.start();
        bench.window->state().navigateFromSidebar(TaskFilter(ActivityPages::dashboard));
        longest = std::max(longest, click.nsecsElapsed());
        paintOnceShown(longest, changes);
    }
    // Opened once, the page's changes counted from then on.
    DashboardPageModel& openCountingChanges()
    {
        qint64 longest = 0;
        open(longest);
        DashboardPageModel& model = view()->page();
        QObject::connect(&model, &DashboardPageModel::changed, [this] { ++changes; });
        return model;
    }
    // A user's pause before the next click, the window left to its work meanwhile (the page
    // reads on after its first result): a second, shorter than anyone's look at the page.
    void read()
    {
        QElapsedTimer pause;
        pause.start();
        qint64 untimed = 0;
        turnUntil([&] { return pause.elapsed() >= 1'000; }, untimed);
    }
    void leave()
    {
        bench.window->state().navigateFromSidebar(TaskFilter(TaskFilter::Kind::today));
        QCoreApplication::processEvents();
    }

    KeptPeriod kept;
    WindowBench bench;
    DashboardView* page = nullptr;
    PaintCounter cardPaints;
    int changes = 0;
};

// With `trackerSaves`, a segment is saved after the start, as the tracker saves the one of the
// application left when the window is clicked.
void timeFirstOpen(benchmark::State& state, int segments,
                   AppDateRangePreset period = AppDateRangePreset::last7Days,
                   bool trackerSaves = false)
{
    qint64 longest = 0;
    double heap = 0;
    double settled = 0;
    double residentGrowth = 0;
    double hidden = 0;
    const auto megabytesSince = [](qint64 before) {
        return double(heapBytesInUse() - before) / (1024.0 * 1024.0);
    };
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<DashboardWindow>("dashboard-first", segments, period);
        if (trackerSaves)
            saveSegment(window->bench.container->mainContext(),
                        QDateTime::currentDateTime().addSecs(-30));
        const qint64 heapBefore = heapBytesInUse();
        const double residentBefore = processStatusMB("VmRSS:");
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        window->open(longest);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        heap = std::max(heap, megabytesSince(heapBefore));
        state.PauseTiming();
        window->read();
        settled = std::max(settled, megabytesSince(heapBefore));
        residentGrowth = std::max(residentGrowth, processStatusMB("VmRSS:") - residentBefore);
        window->leave();
        window->read();
        hidden = std::max(hidden, megabytesSince(heapBefore));
        window.reset();
        state.ResumeTiming();
    }
    state.counters["ui_longest_ms"] = milliseconds(longest);
    state.counters["heap_kept_mb"] = heap;
    state.counters["heap_settled_mb"] = settled;
    state.counters["rss_settled_growth_mb"] = residentGrowth;
    state.counters["heap_hidden_mb"] = hidden;
}

// A fresh home's first open, on the page's own period, as a user meets it: the window's start
// has read it ahead, and the tracker has saved a segment since.
void BM_DashboardFirstOpen(benchmark::State& state)
{
    timeFirstOpen(state, segmentCount, AppDateRangePreset::last7Days, true);
}
BENCHMARK(BM_DashboardFirstOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The first open when the stored period is the last 30 days, as a user meets it: the window's
// start has read them ahead, and the tracker has saved a segment since.
void BM_DashboardFirstOpenThirtyDays(benchmark::State& state)
{
    timeFirstOpen(state, segmentCount, AppDateRangePreset::last30Days, true);
}
BENCHMARK(BM_DashboardFirstOpenThirtyDays)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_DashboardFirstOpenFloorNoSegments(benchmark::State& state)
{
    timeFirstOpen(state, 0);
}
BENCHMARK(BM_DashboardFirstOpenFloorNoSegments)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// Back from Today within the same minute, nothing saved between.
void BM_DashboardOpenAgain(benchmark::State& state)
{
    DashboardWindow window("dashboard-again");
    qint64 longest = 0;
    window.open(longest);
    longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.leave();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        window.open(longest);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["ui_longest_ms"] = milliseconds(longest);
}
BENCHMARK(BM_DashboardOpenAgain)->Unit(benchmark::kMillisecond)->UseManualTime();

// The stored period set to the last 30 days, then to the last 7, in turn, as the period card
// sets it. The first change to the 30 days reads them from the file, and is counted apart
// (`first_to_30_days_ms`); the iterations are the changes after it, which find them read.
void BM_DashboardPeriodChange(benchmark::State& state)
{
    DashboardWindow window("dashboard-period");
    DashboardPageModel& page = window.openCountingChanges();
    qint64 longest = 0;
    const AppDateRange periods[] = {AppDateRange::preset(AppDateRangePreset::last30Days),
                                    AppDateRange::preset(AppDateRangePreset::last7Days)};
    qint64 switches = 0;
    const auto change = [&] {
        QElapsedTimer timer;
        timer.start();
        const int before = window.changes;
        page.setRange(periods[switches++ % 2]);
        // The loading state, then the result.
        window.paintOnceShown(longest, before + 2);
        return timer.nsecsElapsed();
    };
    const qint64 firstTo30Days = change();
    for (auto _ : state)
        state.SetIterationTime(double(change()) / 1e9);
    state.counters["ui_longest_ms"] = milliseconds(longest);
    state.counters["first_to_30_days_ms"] = milliseconds(firstTo30Days);
}
BENCHMARK(BM_DashboardPeriodChange)->Unit(benchmark::kMillisecond)->UseManualTime();

// The first change of a fresh window's page to the last 30 days, until the new result is
// painted; the window's making and what `beforeChange` does with its page (opened on the last 7
// days, its changes counted) are not timed.
void timeFirstChange(benchmark::State& state, const char* name,
                     const std::function<void(DashboardWindow&)>& beforeChange)
{
    qint64 longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<DashboardWindow>(name);
        window->openCountingChanges();
        beforeChange(*window);
        longest = 0;
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        const int before = window->changes;
        window->view()->page().setRange(AppDateRange::preset(AppDateRangePreset::last30Days));
        window->paintOnceShown(longest, before + 2);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["ui_longest_ms"] = milliseconds(longest);
}

// A user's pause after the first result.
void BM_DashboardFirstPeriodChange(benchmark::State& state)
{
    timeFirstChange(state, "dashboard-first-change",
                    [](DashboardWindow& window) { window.read(); });
}
BENCHMARK(BM_DashboardFirstPeriodChange)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// After coming back to the page: its result shown, Today, the page again, a user's pause at each.
void BM_DashboardFirstPeriodChangeAfterComingBack(benchmark::State& state)
{
    timeFirstChange(state, "dashboard-back-change", [](DashboardWindow& window) {
        qint64 untimed = 0;
        window.read();
        window.leave();
        window.read();
        window.open(untimed);
        window.read();
    });
}
BENCHMARK(BM_DashboardFirstPeriodChangeAfterComingBack)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// The tracker saves a new segment while the page is shown, until the new result is painted.
void BM_DashboardSegmentSavedWhileShown(benchmark::State& state)
{
    DashboardWindow window("dashboard-save");
    window.openCountingChanges();
    qint64 longest = 0;
    Store::ModelContext& context = window.bench.container->mainContext();
    QDateTime start = QDateTime::currentDateTime().addSecs(-3600);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const int before = window.changes;
        saveSegment(context, start);
        start = start.addSecs(2);
        window.paintOnceShown(longest, before + 2);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["ui_longest_ms"] = milliseconds(longest);
}
BENCHMARK(BM_DashboardSegmentSavedWhileShown)->Unit(benchmark::kMillisecond)->UseManualTime();

// The worker's read alone over the same store: the last 30 days' segments read from the file
// (some 100,000 rows), through one connection or, as the page reads them, two at once.
void BM_DashboardStoreSegmentsThirtyDays(benchmark::State& state)
{
    auto container =
        openBenchStore(windowStorePath("dashboard-read", windowBenchTaskCount, segmentCount));
    std::vector<std::unique_ptr<Store::ReadOnlyConnection>> connections;
    for (int i = 0; i < state.range(0); ++i) {
        auto reader = container->mainContext().openReadOnlyConnection();
        if (!reader.ok()) {
            state.SkipWithError("no read-only connection");
            return;
        }
        connections.push_back(std::move(reader).value());
    }
    std::vector<Store::ReadOnlyConnection*> helpers;
    for (std::size_t i = 1; i < connections.size(); ++i)
        helpers.push_back(connections[i].get());
    QThreadPool threads;
    const QDateTime now = QDateTime::currentDateTime();
    qsizetype rows = 0;
    for (auto _ : state) {
        auto segments = DashboardStoreSegments::Snapshot(*connections.front(), helpers, threads)
                            .read(now.addDays(-30), now);
        rows = segments->size();
        benchmark::DoNotOptimize(segments);
    }
    state.counters["segments"] = double(rows);
}
BENCHMARK(BM_DashboardStoreSegmentsThirtyDays)
    ->ArgName("connections")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

// The metrics of the same store's last 30 days as the page works them out once the rows are
// read: its 10,000 tasks, three in four segments attributed among them; alone, or with the
// read's helper thread counting a stretch of the period at once, as the page does.
void BM_DashboardMetricsOfTheStoresMonth(benchmark::State& state)
{
    auto container =
        openBenchStore(windowStorePath("dashboard-month", windowBenchTaskCount, segmentCount));
    auto reader = container->mainContext().openReadOnlyConnection();
    if (!reader.ok()) {
        state.SkipWithError("no read-only connection");
        return;
    }
    const TaskCalendar calendar = TaskCalendar::current();
    const QDateTime now = DashboardInput::wholeMinute(QDateTime::currentDateTime());
    const AppDateRange period = AppDateRange::preset(AppDateRangePreset::last30Days);
    DashboardInput input = DashboardInput::snapshot(container->mainContext().fetch<IssueTask>(),
                                                    period, calendar, now);
    const AppDateRange::Interval interval = period.interval(now, calendar);
    input.segments = *DashboardStoreSegments::read(*reader.value(), interval.start, now);
    QThreadPool helper;
    helper.setMaxThreadCount(1);
    for (auto _ : state) {
        auto metrics = DashboardMetrics::make(input, {}, state.range(0) ? &helper : nullptr);
        benchmark::DoNotOptimize(metrics);
    }
    state.counters["segments"] = double(input.segments.size());
}
BENCHMARK(BM_DashboardMetricsOfTheStoresMonth)
    ->ArgName("helpers")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_DashboardPageLayoutAndPaint(benchmark::State& state)
{
    const DashboardInput input = thirtyDays(100'000);
    auto defaults = Platform::UserDefaults::makeInMemory();
    defaults->setString(DashboardPageModel::rangeKey, input.period.encoded());
    // The 100,000 segments' result arrives at once, so that only the page's own work counts.
    DashboardPageModel page(*defaults,
                            [&input](const DashboardInput&, const Platform::CancellationToken&) {
                                return QtFuture::makeReadyFuture(DashboardMetrics::make(input));
                            });
    page.update({}, input.now, input.calendar);
    const Platform::ManualClock clock{input.now};
    DashboardView view(page, clock);
    QCoreApplication::processEvents();
    int width = 1100;
    for (auto _ : state) {
        width = width == 1100 ? 1101 : 1100; // a new width lays every card out again
        view.resize(width, 1000);
        QCoreApplication::processEvents();
        QPixmap frame = view.grab();
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_DashboardPageLayoutAndPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
