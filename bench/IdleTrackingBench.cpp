// links: MenuBarWidgets Activity Model PlatformDesktop PlatformCore
// The app with tracking on and nothing happening, on a store file of 100,000 segments (the
// last 540 of them today): the tracker's heartbeat with the two status labels the app keeps
// (the tray's and the sidebar's) following its save, one second's tick of both labels, and ten
// simulated minutes of both, with the saves and fsyncs each heartbeat costs and the share of
// one core the ten minutes take (`--write-store <file>` writes a store for the measure of the
// whole application instead). The iterations are fixed so that the simulated hours stay
// within one day.
#include "Activity/ActivityTracker.h"
#include "BenchCpu.h"
#include "BenchMain.h"
#include "BenchStore.h"
#include "MenuBar/Widgets/MenuBarLabel.h"
#include "Model/Settings/AppSettings.h"
#include "Platform/Async/ContinuousClockTimer.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Desktop/ScriptedBrowserPageReader.h"
#include "Platform/Desktop/ScriptedDesktopActivity.h"
#include "SyncCountingVfs.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>

namespace {

const QDateTime idleMorning = QDateTime(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC);
constexpr int storedSegments = 100'000;

// A store whose minute-long segments run up to the first heartbeat, a tracker on a scripted
// desktop and the two labels, all on the clock the benchmark moves.
class IdleDesk {
public:
    IdleDesk()
    {
        m_container = openBenchStore(m_folder.filePath(QStringLiteral("idle.sqlite")));
        Store::ModelContext& context = m_container->mainContext();
        context.setClock(m_clock);
        auto* task = context.insert(std::make_unique<IssueTask>());
        insertEditorSegments(context, {task}, idleMorning.addSecs(-qint64(storedSegments) * 60),
                             storedSegments);
        context.insert(std::make_unique<AppSettings>())->setTrackingEnabled(true);
        if (!context.save().ok())
            qFatal("the segments were not saved");
        // The labels start as the app starts them: on a store opened afresh.
        m_container = openBenchStore(m_folder.filePath(QStringLiteral("idle.sqlite")));
        Store::ModelContext& opened = m_container->mainContext();
        opened.setClock(m_clock);
        connect(opened);
        for (auto& label : m_labels) {
            label = std::make_unique<MenuBarLabel>(opened);
            m_timers.push_back(label->findChild<ContinuousClockTimer*>());
        }
        auto desktop = std::make_unique<Platform::ScriptedDesktopActivity>();
        m_desktop = desktop.get();
        m_desktop->setFrontmostApplication(window(0));
        m_tracker = std::make_unique<ActivityTracker>(
            std::move(desktop), std::make_unique<Platform::ScriptedBrowserPageReader>(),
            *m_defaults, m_clock);
        m_tracker->start(opened);
    }

    static Platform::FrontmostApplication window(int number)
    {
        return {QStringLiteral("org.example.editor"), QStringLiteral("Editor"), 4100,
                QStringLiteral("relatório %1.odt").arg(number)};
    }
    // One heartbeat 10 s after the last, in the window given; the labels follow its save.
    void heartbeat(int windowNumber)
    {
        m_desktop->blockSignals(true); // the heartbeat below is the only one
        m_desktop->setFrontmostApplication(window(windowNumber));
        m_desktop->blockSignals(false);
        m_tracker->pulse();
    }
    // One second later: both labels tick, as their timers would fire.
    void tick()
    {
        m_clock.advance(1);
        for (ContinuousClockTimer* timer : m_timers)
            emit timer->timeout();
    }
    QString shownTime() const { return m_labels.front()->content().title; }
    int saves() const { return m_saves; }

private:
    void connect(Store::ModelContext& context)
    {
        QObject::connect(&context, &Store::ModelContext::didSave, [this] { ++m_saves; });
    }

    QTemporaryDir m_folder;
    Platform::ManualClock m_clock{idleMorning};
    std::unique_ptr<Store::ModelContainer> m_container;
    std::unique_ptr<Platform::UserDefaults> m_defaults = Platform::UserDefaults::makeInMemory();
    std::array<std::unique_ptr<MenuBarLabel>, 2> m_labels;
    std::vector<ContinuousClockTimer*> m_timers;
    Platform::ScriptedDesktopActivity* m_desktop = nullptr;
    std::unique_ptr<ActivityTracker> m_tracker;
    int m_saves = 0;
};

IdleDesk& idleDesk()
{
    static IdleDesk desk;
    return desk;
}

void reportPerHeartbeat(benchmark::State& state, int saves, int syncs)
{
    const double beats = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["saves_per_heartbeat"] = double(saves) / beats;
    state.counters["fsyncs_per_heartbeat"] = double(syncs) / beats;
}

// Ten seconds: a heartbeat that extends the open segment, then ten ticks.
void BM_HeartbeatExtendingTheSegment(benchmark::State& state)
{
    IdleDesk& desk = idleDesk();
    const int savesBefore = desk.saves();
    const int syncsBefore = syncCount.load();
    for (auto _ : state) {
        state.PauseTiming();
        for (int second = 0; second < 10; ++second)
            desk.tick();
        state.ResumeTiming();
        desk.heartbeat(0);
    }
    reportPerHeartbeat(state, desk.saves() - savesBefore, syncCount.load() - syncsBefore);
}
BENCHMARK(BM_HeartbeatExtendingTheSegment)->Unit(benchmark::kMicrosecond)->Iterations(1000);

void BM_HeartbeatInAnotherWindow(benchmark::State& state)
{
    IdleDesk& desk = idleDesk();
    const int savesBefore = desk.saves();
    const int syncsBefore = syncCount.load();
    int window = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int second = 0; second < 10; ++second)
            desk.tick();
        state.ResumeTiming();
        desk.heartbeat(++window);
    }
    reportPerHeartbeat(state, desk.saves() - savesBefore, syncCount.load() - syncsBefore);
}
BENCHMARK(BM_HeartbeatInAnotherWindow)->Unit(benchmark::kMicrosecond)->Iterations(1000);

// One second of both labels between heartbeats.
void BM_StatusLabelsTick(benchmark::State& state)
{
    IdleDesk& desk = idleDesk();
    for (auto _ : state)
        desk.tick();
    if (desk.shownTime() == QStringLiteral("00:00:00"))
        state.SkipWithError("the labels show no time tracked today");
}
BENCHMARK(BM_StatusLabelsTick)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// Ten minutes: sixty heartbeats, another window in front once a minute, and 600 ticks.
void BM_TenIdleMinutes(benchmark::State& state)
{
    IdleDesk& desk = idleDesk();
    int window = 0;
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) {
        for (int beat = 0; beat < 60; ++beat) {
            for (int second = 0; second < 10; ++second)
                desk.tick();
            desk.heartbeat(beat % 6 == 0 ? ++window : window);
        }
    }
    const double cpu = processCpuSeconds() - cpuBefore;
    state.counters["percent_of_one_core"] = 100.0 * cpu / (double(state.iterations()) * 600.0);
}
BENCHMARK(BM_TenIdleMinutes)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

// For the measure of the whole application (docs/PERFORMANCE.md): a store file of 10,000
// tasks and 100,000 minute-long segments up to now, with tracking on.
int writeStore(const QString& path)
{
    auto container = openBenchStore(path);
    Store::ModelContext& context = container->mainContext();
    QList<IssueTask*> tasks;
    for (int i = 0; i < 10'000; ++i)
        tasks << context.insert(std::make_unique<IssueTask>(
            IssueTask::Fields{.title = QStringLiteral("Tarefa %1").arg(i)}));
    insertEditorSegments(context, tasks,
                         QDateTime::currentDateTimeUtc().addSecs(-qint64(storedSegments) * 60),
                         storedSegments);
    context.insert(std::make_unique<AppSettings>())->setTrackingEnabled(true);
    return context.save().ok() ? 0 : 1;
}

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--write-store") == 0) {
        QCoreApplication app(argc, argv);
        return writeStore(QString::fromLocal8Bit(argv[2]));
    }
    installCountingVfs();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QGuiApplication>(argc, argv);
}
