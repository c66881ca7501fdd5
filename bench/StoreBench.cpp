// links: Model PlatformCore Qt6::Core PkgConfig::SQLITE3
// The object store on a real file: opening and fetching a large store, saving one edit
// (with the fsyncs it costs), a bulk insert, one save of 50,000 new records, the memory a
// loaded task takes, and what a live list of every task pays to follow one saved edit.
#include "BenchMain.h"
#include "BenchStore.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Schema/StoreSchema.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Store/LiveQuery.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "SyncCountingVfs.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimeZone>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstring>
#include <malloc.h>
#include <sqlite3.h>

namespace {

QTemporaryDir& benchFolder()
{
    static QTemporaryDir folder;
    return folder;
}

IssueTask::Fields sampleTask(int i)
{
    IssueTask::Fields f;
    f.title = QStringLiteral("Tarefa de exemplo número %1").arg(i);
    f.detail = QStringLiteral("Descrição da tarefa com algum texto para parecer real.");
    f.tagsText = QStringLiteral("Trabalho, Foco");
    f.boardOrder = i;
    f.scheduledDayKey = QStringLiteral("2026-12-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
    return f;
}

// 10,000 tasks and 100,000 rule actions, made once per process.
const QString& largeStorePath()
{
    static const QString path = [] {
        const QString file = benchFolder().filePath(QStringLiteral("large.store"));
        auto container = openBenchStore(file);
        auto& context = container->mainContext();
        QList<IssueTask*> tasks;
        for (int i = 0; i < 10'000; ++i)
            tasks << context.insert(std::make_unique<IssueTask>(sampleTask(i)));
        for (int i = 0; i < 100'000; ++i) {
            auto action = std::make_unique<RuleAction>();
            action->setTagValue(QStringLiteral("ação %1").arg(i));
            action->setTask(tasks[i % tasks.size()]);
            context.insert(std::move(action));
        }
        if (!context.save().ok())
            qFatal("could not fill the store");
        return file;
    }();
    return path;
}

void BM_OpenLargeStoreAndFetchAllTasks(benchmark::State& state)
{
    const QString& path = largeStorePath();
    for (auto _ : state) {
        auto container = openBenchStore(path);
        auto tasks = container->mainContext().fetch<IssueTask>();
        if (tasks.size() != 10'000)
            state.SkipWithError("wrong task count");
        benchmark::DoNotOptimize(tasks);
    }
}
BENCHMARK(BM_OpenLargeStoreAndFetchAllTasks)->Unit(benchmark::kMillisecond);

// A title no edit of this process has given before, so every edit changes its task: the
// benchmark's runs reopen the same file and would otherwise set titles it already holds.
QString freshTitle()
{
    static int edits = 0;
    return QStringLiteral("Editada %1").arg(++edits);
}

void BM_SaveOneEditedTask(benchmark::State& state)
{
    auto container = openBenchStore(largeStorePath());
    auto& context = container->mainContext();
    const auto tasks = context.fetch<IssueTask>();
    int round = 0;
    int syncs = 0;
    int databaseSyncs = 0;
    for (auto _ : state) {
        tasks[round % tasks.size()]->setTitle(freshTitle());
        if (!context.hasChanges())
            state.SkipWithError("the edit changed nothing");
        const int before = syncCount.load();
        const int databaseBefore = databaseSyncCount.load();
        if (!context.save().ok())
            state.SkipWithError("save failed");
        syncs += syncCount.load() - before;
        databaseSyncs += databaseSyncCount.load() - databaseBefore;
        ++round;
    }
    state.counters["fsyncs_per_save"] = double(syncs) / double(round);
    // The database file is synced only by the write-ahead log's checkpoints.
    state.counters["database_fsyncs_per_save"] = double(databaseSyncs) / double(round);
}
BENCHMARK(BM_SaveOneEditedTask)->Unit(benchmark::kMicrosecond);

void BM_InsertThousandTasksInOneSave(benchmark::State& state)
{
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString file = benchFolder().filePath(QStringLiteral("insert-%1.store").arg(run++));
        auto container = openBenchStore(file);
        auto& context = container->mainContext();
        state.ResumeTiming();
        for (int i = 0; i < 1'000; ++i)
            context.insert(std::make_unique<IssueTask>(sampleTask(i)));
        if (!context.save().ok())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_InsertThousandTasksInOneSave)->Unit(benchmark::kMillisecond);

// One save of 50,000 new segments, a quarter of them pointing at a task; only the save is timed.
void BM_SaveFiftyThousandNewSegments(benchmark::State& state)
{
    constexpr int segmentCount = 50'000;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString file = benchFolder().filePath(QStringLiteral("bulk-%1.store").arg(run++));
        auto container = openBenchStore(file);
        auto& context = container->mainContext();
        QList<IssueTask*> tasks;
        for (int i = 0; i < 10; ++i)
            tasks << context.insert(std::make_unique<IssueTask>(sampleTask(i)));
        if (!context.save().ok())
            state.SkipWithError("save failed");
        insertEditorSegments(context, tasks,
                             QDateTime(QDate(2026, 3, 2), QTime(8, 0), QTimeZone::utc()),
                             segmentCount);
        state.ResumeTiming();
        if (!context.save().ok())
            state.SkipWithError("save failed");
        state.PauseTiming();
        container.reset();
        state.ResumeTiming();
    }
    state.counters["cpu_time_per_row"] = benchmark::Counter(
        double(segmentCount) * double(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_SaveFiftyThousandNewSegments)->Unit(benchmark::kMillisecond)->Iterations(5);

// A screen's list of all tasks, newest first, read again after each save of one edited task.
void BM_LiveQueryRereadAfterOneTaskSaved(benchmark::State& state)
{
    auto container = openBenchStore(largeStorePath());
    auto& context = container->mainContext();
    Store::FetchDescriptor<IssueTask> newestFirst;
    newestFirst.sortBy = {{QStringLiteral("createdAt"), false}};
    Store::LiveQuery<IssueTask> tasks(context, newestFirst);
    const QList<IssueTask*> loaded = tasks.results();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        loaded[round % loaded.size()]->setTitle(freshTitle());
        if (!context.hasChanges())
            state.SkipWithError("the edit changed nothing");
        if (!context.save().ok())
            state.SkipWithError("save failed");
        ++round;
        state.ResumeTiming();
        if (tasks.results().size() != 10'000)
            state.SkipWithError("wrong task count");
    }
}
BENCHMARK(BM_LiveQueryRereadAfterOneTaskSaved)->Unit(benchmark::kMillisecond);

// Heap bytes in use: unlike the resident set, it is not hidden by memory freed earlier.
size_t heapInUse()
{
    return mallinfo2().uordblks;
}

void BM_ResidentMemoryPerLoadedTask(benchmark::State& state)
{
    for (auto _ : state) {
        auto container = openBenchStore(largeStorePath());
        const size_t before = heapInUse();
        auto tasks = container->mainContext().fetch<IssueTask>();
        const size_t after = heapInUse();
        state.counters["bytes_per_task"] = double(after - before) / double(tasks.size());
    }
}
BENCHMARK(BM_ResidentMemoryPerLoadedTask)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    installCountingVfs();
    return runBenchmarks<QCoreApplication>(argc, argv);
}
