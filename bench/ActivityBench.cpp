// links: Activity Model Commands PlatformDesktop PlatformCore Qt6::Core
// The activity tracker's heartbeat on a store file holding 100,000 segments: one heartbeat
// that extends the open segment, one that closes it and opens the next (each with its save),
// and ten simulated minutes at the 10 s heartbeat, with the share of one core they take.
#include "Activity/ActivityTracker.h"
#include "BenchCpu.h"
#include "BenchMain.h"
#include "BenchStore.h"
#include "Model/Settings/AppSettings.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Desktop/ScriptedBrowserPageReader.h"
#include "Platform/Desktop/ScriptedDesktopActivity.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QDateTime benchMorning = QDateTime(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC);

// A store of 100,000 closed segments (a quarter of them attributed) and a running tracker on a
// scripted desktop whose clock the benchmark moves.
class TrackedDesk {
public:
    TrackedDesk()
    {
        m_container = openBenchStore(m_folder.filePath(QStringLiteral("activity.sqlite")));
        Store::ModelContext& context = m_container->mainContext();
        auto* task = context.insert(std::make_unique<IssueTask>());
        insertEditorSegments(context, {task}, benchMorning.addDays(-80), 100'000);
        auto* settings = context.insert(std::make_unique<AppSettings>());
        settings->setTrackingEnabled(true);
        if (!context.save().ok())
            qFatal("the segments were not saved");
        auto desktop = std::make_unique<Platform::ScriptedDesktopActivity>();
        m_desktop = desktop.get();
        m_desktop->setFrontmostApplication(window(0));
        m_tracker = std::make_unique<ActivityTracker>(
            std::move(desktop), std::make_unique<Platform::ScriptedBrowserPageReader>(),
            *m_defaults, m_clock);
        m_tracker->start(context);
    }

    static Platform::FrontmostApplication window(int number)
    {
        return {QStringLiteral("org.example.editor"), QStringLiteral("Editor"), 4100,
                QStringLiteral("relatório %1.odt").arg(number)};
    }
    // One heartbeat 10 s after the last, in the window given.
    void heartbeat(int windowNumber)
    {
        m_clock.advance(10);
        m_desktop->setFrontmostApplication(window(windowNumber));
        m_tracker->pulse();
    }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<Store::ModelContainer> m_container;
    std::unique_ptr<Platform::UserDefaults> m_defaults = Platform::UserDefaults::makeInMemory();
    Platform::ManualClock m_clock{benchMorning};
    Platform::ScriptedDesktopActivity* m_desktop = nullptr;
    std::unique_ptr<ActivityTracker> m_tracker;
};

TrackedDesk& trackedDesk()
{
    static TrackedDesk desk;
    return desk;
}

void BM_HeartbeatExtendingTheSegment(benchmark::State& state)
{
    TrackedDesk& desk = trackedDesk();
    for (auto _ : state)
        desk.heartbeat(0);
}
BENCHMARK(BM_HeartbeatExtendingTheSegment)->Unit(benchmark::kMicrosecond);

void BM_HeartbeatClosingAndOpening(benchmark::State& state)
{
    TrackedDesk& desk = trackedDesk();
    int window = 0;
    for (auto _ : state)
        desk.heartbeat(++window);
}
BENCHMARK(BM_HeartbeatClosingAndOpening)->Unit(benchmark::kMicrosecond);

// Sixty heartbeats, with another window in front once a minute.
void BM_TenMinutesAtTenSeconds(benchmark::State& state)
{
    TrackedDesk& desk = trackedDesk();
    int window = 0;
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) {
        for (int beat = 0; beat < 60; ++beat)
            desk.heartbeat(beat % 6 == 0 ? ++window : window);
    }
    const double cpu = processCpuSeconds() - cpuBefore;
    state.counters["percent_of_one_core"] = 100.0 * cpu / (double(state.iterations()) * 600.0);
}
BENCHMARK(BM_TenMinutesAtTenSeconds)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
