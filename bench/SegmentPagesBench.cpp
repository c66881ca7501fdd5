// links: AppWidgets ActivityScreens CalendarWidgets Calendar TasksWidgets Tasks DesignSystemWidgets
// links: Integrations
// links: Model PlatformDesktop PlatformCore
// links: Qt6::Test
// The first opening of the pages that sum tracked segments, each in a real main window of its
// own over 10,000 tasks and 100,000 segments of the last month (three in four attributed), from
// the sidebar until the window is painted: "Atividade" over its last 24 hours or 7 days, and the
// page of the tag "cliente" (4,000 tasks, 30,000 segments) as the first page of the window to
// read segments, and opened a second time.
// Each has its floor in the same run, the same opening over the 10,000 tasks without segments,
// and reports what the opening added to the resident set and to the heap in use.
#include "ActivityScreens/ActivityPages.h"
#include "ActivityScreens/ActivityWindow.h"
#include "App/MainWindow/MainWindowState.h"
#include "BenchHeap.h"
#include "BenchWindow.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr int segmentCount = 100'000;

double megabytes(qint64 bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

// Each iteration opens `page` from Today in a fresh window, `segments` in its store, until the
// window is painted; the window's making and its end are not timed.
void timeFirstOpen(benchmark::State& state, const TaskFilter& page, int segments)
{
    double residentAdded = 0;
    double heapAdded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<WindowBench>("first-open", windowBenchTaskCount, segments);
        MainWindowState& window = bench->window->state();
        const double residentBefore = processStatusMB("VmRSS:");
        const qint64 heapBefore = heapBytesInUse();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        window.navigateFromSidebar(page);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        bench->window->repaint();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        state.PauseTiming();
        if (window.selectedFilter() != page) {
            state.SkipWithError("the page was not shown");
            return;
        }
        heapAdded = std::max(heapAdded, megabytes(heapBytesInUse() - heapBefore));
        residentAdded = std::max(residentAdded, processStatusMB("VmRSS:") - residentBefore);
        bench.reset();
        state.ResumeTiming();
    }
    state.counters["rss_added_mb"] = residentAdded;
    state.counters["heap_added_mb"] = heapAdded;
}

// The activity page over the last `hours`, stored as its window menu stores them.
void timeActivityFirstOpen(benchmark::State& state, int segments)
{
    ActivityWindows::storeHours(Platform::UserDefaults::standard(), state.range(0));
    timeFirstOpen(state, TaskFilter(ActivityPages::activity), segments);
}

void BM_ActivityPageFirstOpen(benchmark::State& state)
{
    timeActivityFirstOpen(state, segmentCount);
}
BENCHMARK(BM_ActivityPageFirstOpen)
    ->Arg(24)
    ->Arg(168)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_ActivityPageFirstOpenFloorNoSegments(benchmark::State& state)
{
    timeActivityFirstOpen(state, 0);
}
BENCHMARK(BM_ActivityPageFirstOpenFloorNoSegments)
    ->Arg(24)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_TagPageFirstOpen(benchmark::State& state)
{
    timeFirstOpen(state, TaskFilter::tag(QStringLiteral("cliente")), segmentCount);
}
BENCHMARK(BM_TagPageFirstOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The tag's page opened again from Today in the same window, its first opening done.
void BM_TagPageOpenedAgain(benchmark::State& state)
{
    WindowBench bench("opened-again", windowBenchTaskCount, segmentCount);
    const TaskFilter tag = TaskFilter::tag(QStringLiteral("cliente"));
    bench.window->state().navigateFromSidebar(tag);
    QCoreApplication::processEvents();
    bench.window->state().navigateFromSidebar(TaskFilter(TaskFilter::Kind::today));
    QCoreApplication::processEvents();
    timeSidebarOpen(state, bench, tag);
}
BENCHMARK(BM_TagPageOpenedAgain)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_TagPageFirstOpenFloorNoSegments(benchmark::State& state)
{
    timeFirstOpen(state, TaskFilter::tag(QStringLiteral("cliente")), 0);
}
BENCHMARK(BM_TagPageFirstOpenFloorNoSegments)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
