// links: Settings Sync Model PlatformDesktop PlatformCore
// From the start of the process to the first painted frame of the main window, on a store of
// 10,000 tasks, or 50,000 (some with a start time or a deadline ahead, so reminders are planned)
// and 100,000 activity segments of the last month, tracking on, and the resident memory then;
// the same for the floor, a bare Qt window that is a program of its own; and how long the
// interface stays frozen after that first frame. Each iteration starts the application's own
// program in a home folder of its own, on an X server (the session's, or an Xvfb of its own),
// with a hook loaded into it (FirstFrameHook.cpp, the floor's too) that prints, once the first
// large window has painted, the monotonic clock, the resident set, the CPU time and the
// interface thread's CPU time, the page faults and the interface thread's, and ends the
// application, or, watching after the frame, watches
// the interface thread for ten seconds first. On an Xvfb of its own a window manager runs, as on
// a desktop, where every window waits for it to be shown (BenchDisplay.h). The parent times from
// just before it starts the child; an untimed start before the timed ones runs on past its frame,
// so that they read the reminders it planned. The first start of a day (no backup yet that day) and
// a later one are timed apart. The legal documents are accepted in each home first, as a user who
// has started the app before has done. Last, the share of a core the application takes with
// tracking on and nothing happening, over a minute after it has settled, against the bare window
// over the same minute.
#include "BenchChildHome.h"
#include "BenchDisplay.h"
#include "BenchProgramMain.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

constexpr const char* answerPrefix = "first-frame ";
constexpr const char* watchPrefix = "after-frame ";
constexpr const char* idlePrefix = "idle-cpu ";
constexpr qsizetype firstFrameNumbers = 6;
// The hook's idle measure: a quarter of a minute left alone, then a minute.
constexpr int idleSettleMs = 15'000;
constexpr int idleWindowMs = 60'000;

// The build's own program, or another build's named in ORV_BENCH_APPLICATION, so that two
// builds can be timed in turn under the same load.
const char* const application = [] {
    const char* other = std::getenv("ORV_BENCH_APPLICATION");
    return other && *other ? other : ORV_APPLICATION_PROGRAM;
}();
constexpr const char* bareWindow = ORV_BARE_WINDOW_PROGRAM;

// A bare window's start in `home`: its answer and when the child was started; none when it
// did not paint.
std::optional<QList<qint64>> startBareWindow(const ChildHome& home, qint64& started)
{
    const std::optional<QByteArray> output = home.answer(bareWindow, "first-frame", &started);
    return output ? childAnswer(*output, answerPrefix, firstFrameNumbers) : std::nullopt;
}

// Each timed start is followed by a bare window's, so that the two are measured under the same
// load: `x_floor` is the median start over the median bare one of the same run, a steadier
// ratio than two benchmarks' figures taken a minute apart.
void timeStarts(benchmark::State& state, bool backupDone)
{
    const ChildHome home(largeStorePath(int(state.range(0))));
    const ChildHome bare;
    // One start first, untimed, watched for ten seconds after its frame: the store's
    // first-start upkeep (the settings record) is done and the reminders are planned, so each
    // timed start reads the schedule of some 870 reminders, as a user's would.
    if (!home.answer(application, "after-first-frame") || !home.hasNotificationSchedule()) {
        state.SkipWithError("the first start failed");
        return;
    }
    const QStringList stamp{QStringLiteral("--backup-stamp"),
                            backupDone ? QStringLiteral("now") : QStringLiteral("none")};
    double residentMB = 0;
    QList<double> startMs, floorMs, cpuMs, interfaceCpuMs, faults, interfaceFaults, floorFaults;
    for (auto _ : state) {
        const bool stamped = home.run(stamp).has_value();
        qint64 started = 0;
        const std::optional<QByteArray> output = home.answer(application, "first-frame", &started);
        const auto answer =
            output ? childAnswer(*output, answerPrefix, firstFrameNumbers) : std::nullopt;
        if (!stamped || !answer) {
            state.SkipWithError(output ? "the child's answer was unreadable"
                                       : "the child did not paint");
            return;
        }
        state.SetIterationTime(double(answer->at(0) - started) / 1e9);
        startMs.append(double(answer->at(0) - started) / 1e6);
        residentMB = double(answer->at(1)) / (1024.0 * 1024.0);
        cpuMs.append(double(answer->at(2)) / 1e6);
        interfaceCpuMs.append(double(answer->at(3)) / 1e6);
        faults.append(double(answer->at(4)));
        interfaceFaults.append(double(answer->at(5)));
        // Outside the iteration's time, which is set by hand.
        qint64 bareStarted = 0;
        const auto floor = startBareWindow(bare, bareStarted);
        if (!floor) {
            state.SkipWithError("the bare window did not paint");
            return;
        }
        floorMs.append(double(floor->at(0) - bareStarted) / 1e6);
        floorFaults.append(double(floor->at(4)));
    }
    state.counters["floor_ms"] = medianOf(floorMs);
    state.counters["x_floor"] = medianOf(startMs) / medianOf(floorMs);
    state.counters["resident_MB"] = residentMB;
    state.counters["cpu_ms"] = medianOf(cpuMs);
    state.counters["interface_cpu_ms"] = medianOf(interfaceCpuMs);
    state.counters["faults"] = medianOf(faults);
    state.counters["interface_faults"] = medianOf(interfaceFaults);
    state.counters["floor_faults"] = medianOf(floorFaults);
}

void BM_FirstStartOfTheDayToFirstPaintedWindow(benchmark::State& state)
{
    timeStarts(state, false);
}
BENCHMARK(BM_FirstStartOfTheDayToFirstPaintedWindow)
    ->Arg(defaultTaskCount)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_LaterStartToFirstPaintedWindow(benchmark::State& state)
{
    timeStarts(state, true);
}
BENCHMARK(BM_LaterStartToFirstPaintedWindow)
    ->Arg(defaultTaskCount)
    ->Arg(50'000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_BareQtWindowToFirstPaint(benchmark::State& state)
{
    const ChildHome home;
    QList<double> cpuMs, interfaceCpuMs, faults;
    for (auto _ : state) {
        qint64 started = 0;
        const auto answer = startBareWindow(home, started);
        if (!answer) {
            state.SkipWithError("the bare window did not paint");
            return;
        }
        state.SetIterationTime(double(answer->at(0) - started) / 1e9);
        state.counters["resident_MB"] = double(answer->at(1)) / (1024.0 * 1024.0);
        cpuMs.append(double(answer->at(2)) / 1e6);
        interfaceCpuMs.append(double(answer->at(3)) / 1e6);
        faults.append(double(answer->at(4)));
    }
    state.counters["cpu_ms"] = medianOf(cpuMs);
    state.counters["interface_cpu_ms"] = medianOf(interfaceCpuMs);
    state.counters["faults"] = medianOf(faults);
}
BENCHMARK(BM_BareQtWindowToFirstPaint)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The time from the first frame to the first 100 ms in which no task held the interface thread
// over 50 ms, on a later start of the day; the longest such task and their sum in the first
// ten seconds as counters.
void BM_InterfaceAfterTheFirstFrame(benchmark::State& state)
{
    const ChildHome home;
    if (!home.answer(application, "first-frame")) {
        state.SkipWithError("the first start failed");
        return;
    }
    const QStringList stamp{QStringLiteral("--backup-stamp"), QStringLiteral("now")};
    for (auto _ : state) {
        const bool stamped = home.run(stamp).has_value();
        const std::optional<QByteArray> output = home.answer(application, "after-first-frame");
        const auto answer = output ? childAnswer(*output, watchPrefix, 4) : std::nullopt;
        if (!stamped || !answer || answer->at(0) < 0) {
            state.SkipWithError("the child did not settle");
            return;
        }
        state.SetIterationTime(double(answer->at(0)) / 1e9);
        state.counters["longest_task_ms"] = double(answer->at(1)) / 1e6;
        state.counters["frozen_ms"] = double(answer->at(2)) / 1e6;
        state.counters["resident_MB"] = double(answer->at(3)) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_InterfaceAfterTheFirstFrame)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The share of one core over a minute, a quarter of a minute after the first frame, in
// percent: the application with tracking on and nothing happening, and the floor, the bare
// window; on the X server, where the tracker samples the desktop's windows as it does for a user.
void timeIdleCpu(benchmark::State& state, const char* program)
{
    const ChildHome home;
    for (auto _ : state) {
        const std::optional<QByteArray> output =
            home.answer(program, "idle-cpu", nullptr, idleSettleMs + idleWindowMs + 60'000);
        const auto answer = output ? childAnswer(*output, idlePrefix, 2) : std::nullopt;
        if (!answer) {
            state.SkipWithError("the child did not report its idle time");
            return;
        }
        state.SetIterationTime(double(idleWindowMs) / 1e3);
        state.counters["core_percent"] = double(answer->at(0)) / 1e4;
        state.counters["resident_MB"] = double(answer->at(1)) / (1024.0 * 1024.0);
    }
}

void BM_IdleWithTrackingOn(benchmark::State& state)
{
    timeIdleCpu(state, application);
}
BENCHMARK(BM_IdleWithTrackingOn)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_IdleBareWindowFloor(benchmark::State& state)
{
    timeIdleCpu(state, bareWindow);
}
BENCHMARK(BM_IdleBareWindowFloor)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    return runProgramBenchmarks(argc, argv, BenchDisplay::WindowManager::started);
}
