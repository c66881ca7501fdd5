// links: Settings Sync Model PlatformDesktop PlatformCore
// The memory of the application's own program as the user runs it, once every destination of
// its sidebar has been opened: `build-release/src/App/orv-velmo` on X in a home of its own (a
// store of 1,000, 10,000 or 50,000 tasks and 100,000 activity segments of the last month,
// tracking on, the legal documents accepted; BenchChildHome.h), with the tracker, its D-Bus and
// every service the program makes for itself. The hook loaded into it (FirstFrameHook.cpp, its
// "walk") clicks each destination of the sidebar in turn, Today last, waits on each until the
// process is quiet, and leaves the window on Today past its trim of the heap. A first start,
// untimed, makes what a user chose before: the Bible's consent accepted (`bible:1`), a folder of
// 500, 5,000 or 20,000 Markdown notes chosen and imported, the Dashboard on the last 30 days, all
// answered in the window as a user answers them; a second start, untimed too, lets the Bible
// prove its restored packs unchanged, as it does on later days. The timed start then loads that
// folder at start, as the program does. Counters, in MB as the kernel reports them (nothing
// trimmed by the benchmark): the resident set before any page (`start_rss_mb`, three seconds after
// the first frame and quiet), after the walk (`rss_mb`), its peak (`peak_rss_mb`), glibc's heap
// in use then (`heap_mb`) and what each destination added to the resident set and to the heap in
// use while it opened (`added_mb <title>`, `heap_added_mb <title>`, those of a megabyte or more).
// `BM_ProgramMemoryLeftByDestination` goes back to Today after each destination, past the trim,
// and gives what each one left behind there (`left_mb <title>`, `heap_left_mb <title>`).
// The isolated window of DestinationMemoryBench measures the window's own part, without the
// program's services.
#include "BenchChildHome.h"
#include "BenchDisplay.h"
#include "BenchNotesFolder.h"
#include "BenchProgramMain.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* application = ORV_APPLICATION_PROGRAM;
constexpr int walkPatienceMs = 300'000;

double megabytesOf(qint64 kilobytes)
{
    return double(kilobytes) / 1024.0;
}

// What a destination added while it opened, in kilobytes.
struct Added {
    QString title;
    qint64 resident = 0;
    qint64 heap = 0;
};

// The walk's answer: its footprints at the start and the end, each destination's growth while
// open and, when the walk went back to Today after each, what it left behind.
struct WalkAnswer {
    QList<qint64> start;
    QList<qint64> end;
    QList<Added> added;
    QList<Added> left;
    int unsettled = 0;
};

std::optional<WalkAnswer> walkAnswer(const QByteArray& output)
{
    WalkAnswer answer;
    const auto start = childAnswer(output, "walk-start ", 3);
    const auto end = childAnswer(output, "walk-end ", 3);
    if (!start || !end)
        return std::nullopt;
    answer.start = *start;
    answer.end = *end;
    qint64 resident = answer.start.at(0), heap = answer.start.at(2);
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.first() == "walk-page" && fields.size() >= 5) {
            answer.unsettled += fields[3] == "0" ? 1 : 0;
            answer.added.append({QString::fromUtf8(fields.mid(4).join(' ')), fields[1].toLongLong(),
                                 fields[2].toLongLong()});
        } else if (fields.first() == "walk-left" && fields.size() >= 4) {
            // Over the reading after the destination before.
            const qint64 nowResident = fields[1].toLongLong(), nowHeap = fields[2].toLongLong();
            answer.left.append({QString::fromUtf8(fields.mid(3).join(' ')),
                                nowResident - std::exchange(resident, nowResident),
                                nowHeap - std::exchange(heap, nowHeap)});
        }
    }
    return answer;
}

void setFlag(ChildHome& home, const char* flag, bool on)
{
    if (on)
        home.environment.insert(QString::fromLatin1(flag), QStringLiteral("1"));
    else
        home.environment.remove(QString::fromLatin1(flag));
}

// The program walked in `home`, the hook answering "walk"; none when it gave no full answer.
std::optional<WalkAnswer> walk(ChildHome& home, bool prepare, bool backToToday = false)
{
    setFlag(home, "ORV_BENCH_WALK_PREPARE", prepare);
    setFlag(home, "ORV_BENCH_WALK_LEFT", backToToday);
    const std::optional<QByteArray> output =
        home.answer(application, "walk", nullptr, walkPatienceMs);
    return output ? walkAnswer(*output) : std::nullopt;
}

void putMegabytes(benchmark::State& state, const char* prefix, const QList<Added>& pages)
{
    for (const Added& page : pages) {
        if (page.resident >= 1024)
            state.counters[(QLatin1String(prefix) + page.title).toStdString()] =
                megabytesOf(page.resident);
        if (page.heap >= 1024)
            state.counters[(QLatin1String("heap_") + QLatin1String(prefix) + page.title)
                               .toStdString()] = megabytesOf(page.heap);
    }
}

// Ranges: tasks, notes, whether the Bible's consent is given.
void measureWalks(benchmark::State& state, bool backToToday)
{
    const int taskCount = int(state.range(0));
    const int noteCount = int(state.range(1));
    ChildHome home(largeStorePath(taskCount));
    if (state.range(2) == 0)
        home.environment.insert(QStringLiteral("ORV_BENCH_WALK_BIBLE"), QStringLiteral("0"));
    const QString notes = QDir(home.folder.path()).filePath(QStringLiteral("Anotações"));
    writeNotesFolder(notes, noteCount);
    home.environment.insert(QStringLiteral("ORV_BENCH_NOTES_FOLDER"), notes);
    // The second walk finds the Bible's packs as a later day does: proven unchanged since the
    // first start restored them, not hashed again.
    if (!walk(home, true) || !walk(home, false)) {
        state.SkipWithError("the first walks, which answer the first visits, did not end");
        return;
    }
    const QStringList stamp{QStringLiteral("--backup-stamp"), QStringLiteral("now")};
    QList<double> startMB, endMB, peakMB, heapMB;
    std::optional<WalkAnswer> last;
    for (auto _ : state) {
        const qint64 started = monotonicNanoseconds();
        last = home.run(stamp) ? walk(home, false, backToToday) : std::nullopt;
        if (!last) {
            state.SkipWithError("the walk did not end");
            return;
        }
        state.SetIterationTime(double(monotonicNanoseconds() - started) / 1e9);
        startMB.append(megabytesOf(last->start.at(0)));
        endMB.append(megabytesOf(last->end.at(0)));
        peakMB.append(megabytesOf(last->end.at(1)));
        heapMB.append(megabytesOf(last->end.at(2)));
    }
    state.counters["start_rss_mb"] = medianOf(startMB);
    state.counters["rss_mb"] = medianOf(endMB);
    state.counters["peak_rss_mb"] = medianOf(peakMB);
    state.counters["heap_mb"] = medianOf(heapMB);
    state.counters["unsettled_pages"] = last->unsettled;
    putMegabytes(state, "added_mb ", last->added);
    putMegabytes(state, "left_mb ", last->left);
}

void BM_ProgramMemoryAfterEveryDestination(benchmark::State& state)
{
    measureWalks(state, false);
}
BENCHMARK(BM_ProgramMemoryAfterEveryDestination)
    ->ArgNames({"tasks", "notes", "bible"})
    ->Args({10'000, 5'000, 1})
    ->Args({1'000, 5'000, 1})
    ->Args({50'000, 5'000, 1})
    ->Args({10'000, 500, 1})
    ->Args({10'000, 20'000, 1})
    ->Args({10'000, 0, 0})
    ->Args({10'000, 5'000, 0})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void BM_ProgramMemoryLeftByDestination(benchmark::State& state)
{
    measureWalks(state, true);
}
BENCHMARK(BM_ProgramMemoryLeftByDestination)
    ->ArgNames({"tasks", "notes", "bible"})
    ->Args({10'000, 5'000, 1})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    return runProgramBenchmarks(argc, argv, BenchDisplay::WindowManager::none);
}
