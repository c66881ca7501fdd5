// links: Settings Sync Model PlatformDesktop PlatformCore
// The first opening of the Dashboard, "Próximas" and the page of the tag "cliente" in the
// application's own program as the user runs it: `build-release/src/App/orv-velmo` on X with a
// window manager, in a home of its own (BenchChildHome.h) over the window benchmarks' store
// (BenchWindowStore.h: 10,000 tasks, five tags, "cliente" on two fifths of them, and 100,000
// activity segments of the last month, three in four attributed), tracking on. The hook loaded into
// it (FirstFrameHook.cpp, its "walk" with ORV_BENCH_WALK_ONLY, ORV_BENCH_WALK_TAG and
// ORV_BENCH_WALK_FRAMES) waits until the process has settled after its first frame, then clicks
// the sidebar's Dashboard, Today, Próximas, Today, the toolbar's "Etiquetas" and the tag's row in
// them, Today, each left until the process is quiet. A figure is the time from the click to the
// last frame the main window flushed to the X server before the process went quiet: the page
// painted with its data, not the first frame, which may be the page still empty (the first is
// given too, `*_first_frame_ms`), and the interface thread's CPU time up to that last frame
// (`*_cpu_ms`), which the machine's load moves less; `start_rss_mb` is the resident set once the
// process settled, before the first click. One home is on the Dashboard's own period (the
// last 7 days, `days:7`), the other on the last 30 days, chosen in the window by a first start as a
// user chooses it (`days:30`); each has had one untimed start that opened the same pages before.
// Each iteration is a later start of the day in that home; the figures are medians.
#include "BenchChildHome.h"
#include "BenchDisplay.h"
#include "BenchProgramMain.h"
#include "BenchWindowStore.h"
#include "Model/Settings/AppSettings.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* application = ORV_APPLICATION_PROGRAM;
constexpr int walkPatienceMs = 120'000;
const QString tag = QStringLiteral("cliente");

// What each figure is named for, by the title the walk printed.
struct Page {
    QString title;
    const char* counter;
};
const Page pages[] = {{QStringLiteral("Dashboard"), "dashboard"},
                      {QStringLiteral("Próximas"), "upcoming"},
                      {tag, "tag"}};

// The window benchmarks' store with tracking on, made once per process.
const QString& openingStorePath()
{
    static const QString path = [] {
        const QString file = windowStorePath("program-opening", windowBenchTaskCount, 100'000);
        auto container = openBenchStore(file);
        container->mainContext().insert(std::make_unique<AppSettings>())->setTrackingEnabled(true);
        if (!container->mainContext().save().ok())
            qFatal("could not turn tracking on");
        return file;
    }();
    return path;
}

// The walk over the three pages in `home`; its output, or none when it did not end.
std::optional<QByteArray> walkPages(ChildHome& home, bool prepare, bool timed)
{
    QStringList only;
    for (const Page& page : pages)
        if (page.title != tag)
            only << page.title;
    home.environment.insert(QStringLiteral("ORV_BENCH_WALK_ONLY"), only.join(QLatin1Char('|')));
    home.environment.insert(QStringLiteral("ORV_BENCH_WALK_TAG"), tag);
    home.environment.insert(QStringLiteral("ORV_BENCH_WALK_BIBLE"), QStringLiteral("0"));
    home.environment.insert(QStringLiteral("ORV_BENCH_WALK_PREPARE"),
                            prepare ? QStringLiteral("1") : QStringLiteral("0"));
    home.environment.insert(QStringLiteral("ORV_BENCH_WALK_FRAMES"),
                            timed ? QStringLiteral("1") : QStringLiteral("0"));
    return home.answer(application, "walk", nullptr, walkPatienceMs);
}

// One page's opening as the walk timed it, in milliseconds.
struct Opening {
    double lastFrame;
    double firstFrame;
    double interfaceCpu;
};

// The "walk-open LAST FIRST FRAMES CPU TITLE" line of `title`: the last frame, the first and the
// interface thread's CPU time up to the last; none when the walk printed none or the page put no
// frame on screen.
std::optional<Opening> opening(const QByteArray& output, const QString& title)
{
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 6 || fields.first() != "walk-open" ||
            QString::fromUtf8(fields.mid(5).join(' ')) != title)
            continue;
        const qint64 last = fields[1].toLongLong(), first = fields[2].toLongLong();
        if (last < 0 || first < 0)
            return std::nullopt;
        return Opening{double(last) / 1e3, double(first) / 1e3, fields[4].toDouble() / 1e3};
    }
    return std::nullopt;
}

// Range: the Dashboard's period in days, 7 (its own) or 30 (chosen by the first start).
void BM_ProgramFirstOpening(benchmark::State& state)
{
    const bool thirtyDays = state.range(0) == 30;
    ChildHome home(openingStorePath());
    if (!walkPages(home, thirtyDays, false)) {
        state.SkipWithError("the first start's walk did not end");
        return;
    }
    const QStringList stamp{QStringLiteral("--backup-stamp"), QStringLiteral("now")};
    std::map<const char*, QList<double>> lastMs, firstMs, cpuMs;
    QList<double> startResidentMb;
    for (auto _ : state) {
        const qint64 started = monotonicNanoseconds();
        const std::optional<QByteArray> output =
            home.run(stamp) ? walkPages(home, false, true) : std::nullopt;
        const auto start = output ? childAnswer(*output, "walk-start ", 3) : std::nullopt;
        if (!start || !childAnswer(*output, "walk-end ", 3)) {
            state.SkipWithError("the walk did not end");
            return;
        }
        startResidentMb.append(double(start->at(0)) / 1024.0);
        state.SetIterationTime(double(monotonicNanoseconds() - started) / 1e9);
        for (const Page& page : pages) {
            const auto figures = opening(*output, page.title);
            if (!figures) {
                state.SkipWithError(qPrintable(page.title + QStringLiteral(" was not timed")));
                return;
            }
            lastMs[page.counter].append(figures->lastFrame);
            firstMs[page.counter].append(figures->firstFrame);
            cpuMs[page.counter].append(figures->interfaceCpu);
        }
    }
    for (const Page& page : pages) {
        const std::string name(page.counter);
        state.counters[name + "_ms"] = medianOf(lastMs[page.counter]);
        state.counters[name + "_first_frame_ms"] = medianOf(firstMs[page.counter]);
        state.counters[name + "_cpu_ms"] = medianOf(cpuMs[page.counter]);
    }
    state.counters["start_rss_mb"] = medianOf(startResidentMb);
}
BENCHMARK(BM_ProgramFirstOpening)
    ->ArgName("days")
    ->Arg(7)
    ->Arg(30)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    return runProgramBenchmarks(argc, argv, BenchDisplay::WindowManager::started);
}
