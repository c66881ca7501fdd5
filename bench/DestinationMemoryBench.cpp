// links: AppWidgets CalendarWidgets Calendar TasksWidgets Tasks DesignSystemWidgets Integrations
// links: Model PlatformDesktop PlatformCore
// links: Qt6::Test
// The memory of a real main window on a store file of 10,000 tasks and 100,000 activity
// segments once every destination of the sidebar has been opened and painted, each in turn,
// ending on Today: the resident and proportional sets (`/proc/self/smaps_rollup`) and the heap in
// use, with what each destination added to the resident set when it was first opened. The floor
// is the same window shown on Today alone, measured first; run each benchmark in a process of
// its own (--benchmark_filter) for figures that owe nothing to the other.
#include "App/MainWindow/MainWindowState.h"
#include "BenchHeap.h"
#include "BenchWindow.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

struct Footprint {
    double residentMB = 0;
    double proportionalMB = 0;
    double heapMB = 0;
};

double megabytes(qint64 bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

Footprint footprint()
{
    malloc_trim(0);
    Footprint now;
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (rollup.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : rollup.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() < 2)
                continue;
            const double kilobytes = fields[1].toDouble();
            if (fields[0] == "Rss:")
                now.residentMB = kilobytes / 1024.0;
            else if (fields[0] == "Pss:")
                now.proportionalMB = kilobytes / 1024.0;
        }
    }
    now.heapMB = megabytes(heapBytesInUse());
    return now;
}

void paintNow(WindowBench& bench)
{
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    bench.window->repaint();
    QCoreApplication::processEvents();
}

// Every destination the sidebar offers, in its order, with the pinned projects' pages and a
// tag's page; Today comes last.
QList<TaskFilter> everyDestination(MainWindowState& window)
{
    using K = TaskFilter::Kind;
    QList<TaskFilter> destinations;
    for (K kind : {K::upcoming, K::completed, K::routines, K::activity, K::bible,
                   K::projectsOverview, K::inbox, K::notes, K::agenda, K::dashboard,
                   K::attributionRules, K::connectedApps, K::forum, K::tagsOverview, K::settings})
        destinations << TaskFilter(kind);
    for (const Project* project : window.pinnedProjects())
        destinations << TaskFilter::project(project->stableID(), project->name());
    destinations << TaskFilter::tag(QStringLiteral("cliente")) << TaskFilter(K::today);
    return destinations;
}

void setFootprintCounters(benchmark::State& state, const Footprint& f)
{
    state.counters["rss_mb"] = f.residentMB;
    state.counters["pss_mb"] = f.proportionalMB;
    state.counters["heap_mb"] = f.heapMB;
}

void BM_MemoryOnTodayAloneFloor(benchmark::State& state)
{
    Footprint after;
    for (auto _ : state) {
        WindowBench bench("memory-floor", windowBenchTaskCount, 100'000);
        paintNow(bench);
        after = footprint();
    }
    setFootprintCounters(state, after);
}
BENCHMARK(BM_MemoryOnTodayAloneFloor)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MemoryAfterEveryDestination(benchmark::State& state)
{
    Footprint after;
    QMap<QString, double> added;
    for (auto _ : state) {
        WindowBench bench("memory", windowBenchTaskCount, 100'000);
        MainWindowState& window = bench.window->state();
        paintNow(bench);
        for (const TaskFilter& destination : everyDestination(window)) {
            const double before = footprint().residentMB;
            window.navigateFromSidebar(destination);
            paintNow(bench);
            if (window.selectedFilter() != destination) {
                state.SkipWithError(
                    qPrintable(QStringLiteral("%1 was not shown").arg(destination.id())));
                return;
            }
            added[destination.id()] =
                std::max(added.value(destination.id()), footprint().residentMB - before);
        }
        after = footprint();
    }
    setFootprintCounters(state, after);
    for (auto it = added.cbegin(); it != added.cend(); ++it) {
        if (it.value() >= 1.0)
            state.counters[("added_mb " + it.key()).toStdString()] = it.value();
    }
}
BENCHMARK(BM_MemoryAfterEveryDestination)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
