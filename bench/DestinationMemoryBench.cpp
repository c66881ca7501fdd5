// links: AppWidgets ActivityScreensWidgets ActivityScreens BibleWidgets Bible CalendarWidgets
// links: Calendar TasksWidgets Tasks DesignSystemWidgets Integrations Model PlatformDesktop
// links: PlatformCore Forum Notes Routines
// links: Qt6::Test
// The memory of a real main window on a store file of 10,000 tasks and 100,000 activity
// segments once every destination of the sidebar has been opened and painted, each in turn,
// ending on Today: the resident and proportional sets (`/proc/self/smaps_rollup`) and the heap in
// use, with what each destination added to the resident set when it was first opened. The floor
// is the same window shown on Today alone, measured first; run each benchmark in a process of
// its own (--benchmark_filter) for figures that owe nothing to the other. The second walk has
// the Bible's consent accepted (its shipped data, the build's, read as the program reads them)
// and the Dashboard's period the last 30 days, and waits on each page for what it finishes on
// its workers: the Bible's chapter, the Dashboard's result.
#include "ActivityScreens/ActivityPages.h"
#include "ActivityScreens/Dashboard/DashboardPageModel.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardView.h"
#include "App/MainWindow/MainWindowState.h"
#include "BenchHeap.h"
#include "BenchWindow.h"
#include "Bible/Consent/BibleAccessAcceptanceStore.h"
#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/Feature/BibleShippedRuntime.h"
#include "Bible/Widgets/BibleView.h"
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "Calendar/CalendarPages.h"
#include "Forum/ForumPages.h"
#include "Integrations/ConnectedApps/ConnectedAppsPages.h"
#include "Notes/NotesPages.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Routines/RoutinesPages.h"
#include "Tasks/TasksPages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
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

// Turns of the event loop, a millisecond apart, until `done` or a minute has gone.
template <class Done> bool turnUntil(Done done)
{
    QElapsedTimer patience;
    patience.start();
    while (!done()) {
        if (patience.elapsed() > 60'000)
            return false;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    return true;
}

// What the shown page finishes on its workers, there: the Dashboard's result, the Bible's
// chapter (when the window has the Bible). Other pages have nothing to wait for.
bool settled(WindowBench& bench, const TaskFilter& destination)
{
    if (destination == TaskFilter(ActivityPages::dashboard))
        return turnUntil([&] {
            for (const DashboardView* page : bench.window->findChildren<DashboardView*>())
                if (page->isVisible() && page->page().phase() == DashboardPageModel::Phase::showing)
                    return true;
            return false;
        });
    if (destination.kind() == TaskFilter::Kind::bible)
        return turnUntil([&] {
            const auto* view = bench.window->findChild<BibleView*>();
            if (!view)
                return true; // its placeholder: no Bible in this window
            return view->isVisible() &&
                   view->page().model().phase().kind == BibleFeaturePhase::Kind::ready &&
                   !view->page().model().isChapterLoading();
        });
    return true;
}

// Every destination the sidebar offers, in its order, with the pinned projects' pages and a
// tag's page; Today comes last.
QList<TaskFilter> everyDestination(MainWindowState& window)
{
    using K = TaskFilter::Kind;
    QList<TaskFilter> destinations{TaskFilter(K::upcoming),
                                   TaskFilter(K::completed),
                                   TaskFilter(RoutinesPages::routines),
                                   TaskFilter(ActivityPages::activity),
                                   TaskFilter(K::bible),
                                   TaskFilter(TasksPages::projectsOverview),
                                   TaskFilter(K::inbox),
                                   TaskFilter(NotesPages::notes),
                                   TaskFilter(CalendarPages::agenda),
                                   TaskFilter(ActivityPages::dashboard),
                                   TaskFilter(ActivityPages::attributionRules),
                                   TaskFilter(ConnectedAppsPages::connectedApps),
                                   TaskFilter(ForumPages::forum),
                                   TaskFilter(TasksPages::tagsOverview),
                                   TaskFilter(K::settings)};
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

// Each destination in turn, with what it added to the resident set; the footprint after all.
void walk(benchmark::State& state, WindowBench& bench)
{
    MainWindowState& window = bench.window->state();
    QMap<QString, double> added;
    paintNow(bench);
    for (const TaskFilter& destination : everyDestination(window)) {
        const double before = footprint().residentMB;
        window.navigateFromSidebar(destination);
        paintNow(bench);
        if (window.selectedFilter() != destination || !settled(bench, destination)) {
            state.SkipWithError(
                qPrintable(QStringLiteral("%1 was not shown").arg(destination.id())));
            return;
        }
        added[destination.id()] =
            std::max(added.value(destination.id()), footprint().residentMB - before);
    }
    setFootprintCounters(state, footprint());
    for (auto it = added.cbegin(); it != added.cend(); ++it) {
        if (it.value() >= 1.0)
            state.counters[("added_mb " + it.key()).toStdString()] = it.value();
    }
}

void BM_MemoryAfterEveryDestination(benchmark::State& state)
{
    for (auto _ : state) {
        WindowBench bench("memory", windowBenchTaskCount, 100'000);
        walk(state, bench);
    }
}
BENCHMARK(BM_MemoryAfterEveryDestination)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MemoryAfterEveryDestinationBibleAndThirtyDays(benchmark::State& state)
{
    Platform::UserDefaults& defaults = Platform::UserDefaults::standard();
    if (!BibleAccessAcceptanceStore::accept(defaults, QDateTime::currentDateTimeUtc())) {
        state.SkipWithError("the Bible's consent was not stored");
        return;
    }
    defaults.setString(DashboardPageModel::rangeKey,
                       AppDateRange::preset(AppDateRangePreset::last30Days).encoded());
    Platform::UnavailableLanguageModel bibleLanguageModel;
    for (auto _ : state) {
        WindowBench bench(
            "memory-bible", windowBenchTaskCount, 100'000, [&](MainWindowServices& services) {
                services.makeBibleModel = [&, &skills = services.processServices.skills()] {
                    return std::make_unique<BibleFeatureModel>(BibleShippedRuntime::modelServices(
                        bibleLanguageModel, skills, Platform::Clock::system(), nullptr));
                };
            });
        walk(state, bench);
    }
}
BENCHMARK(BM_MemoryAfterEveryDestinationBibleAndThirtyDays)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // The Bible restores its packs under the data folder: a folder of this run's own.
    static QTemporaryDir home;
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(folder, home.filePath(QString::fromLatin1(folder)).toLocal8Bit());
    return runWindowBenchmarks(argc, argv);
}
