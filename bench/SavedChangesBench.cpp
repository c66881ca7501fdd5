// links: Tasks Model PlatformCore Qt6::Widgets
// What a list pays to follow a change, at 10,000 tasks: one saved edit or insert read back
// through a live query of every task (the save and the read both timed), and the task list's
// model, shown in a list view, narrowed from every task to a search result and widened back.
#include "BenchMain.h"
#include "BenchStore.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/LiveQuery.h"
#include "Tasks/List/TaskListModel.h"

#include <QApplication>
#include <QListView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int benchTaskCount = 10'000;

IssueTask::Fields benchTask(int i)
{
    IssueTask::Fields f;
    f.title = QStringLiteral("Tarefa %1 do planejamento").arg(i);
    f.tagsText = i % 3 ? QStringLiteral("cliente, obra") : QStringLiteral("casa");
    f.boardOrder = i;
    return f;
}

// A store file of 10,000 tasks, made once per process.
const QString& storePath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("tasks.store"));
        auto container = openBenchStore(file);
        for (int i = 0; i < benchTaskCount; ++i)
            container->mainContext().insert(std::make_unique<IssueTask>(benchTask(i)));
        if (!container->mainContext().save().ok())
            qFatal("could not fill the store");
        return file;
    }();
    return path;
}

Store::FetchDescriptor<IssueTask> newestFirst()
{
    return {.sortBy = {{QStringLiteral("createdAt"), false}}};
}

// One task's title edited and saved, then the live list of every task read.
void BM_SaveOneEditAndReadEveryTask(benchmark::State& state)
{
    auto container = openBenchStore(storePath());
    auto& context = container->mainContext();
    Store::LiveQuery<IssueTask> tasks(context, newestFirst());
    const QList<IssueTask*> loaded = tasks.results();
    // Counted across repetitions: a title saved already would change nothing.
    static int round = 0;
    for (auto _ : state) {
        loaded[round % loaded.size()]->setTitle(QStringLiteral("Editada %1").arg(round));
        ++round;
        if (!context.save().ok())
            state.SkipWithError("save failed");
        if (tasks.results().size() != loaded.size())
            state.SkipWithError("wrong task count");
    }
}
BENCHMARK(BM_SaveOneEditAndReadEveryTask)->Unit(benchmark::kMillisecond);

// One new task saved, then the live list of every task read (the new one comes first).
void BM_SaveOneInsertAndReadEveryTask(benchmark::State& state)
{
    auto container = openBenchStore(storePath());
    auto& context = container->mainContext();
    Store::LiveQuery<IssueTask> tasks(context, newestFirst());
    qsizetype expected = tasks.results().size();
    static int round = 0;
    for (auto _ : state) {
        context.insert(std::make_unique<IssueTask>(benchTask(benchTaskCount + round++)));
        if (!context.save().ok())
            state.SkipWithError("save failed");
        if (tasks.results().size() != ++expected)
            state.SkipWithError("wrong task count");
    }
}
BENCHMARK(BM_SaveOneInsertAndReadEveryTask)->Unit(benchmark::kMillisecond);

// The search queries, by `state.range(0)`: "tarefa 12" finds 111 tasks, "tarefa 1" 1,111 and
// "obra" 6,666, spread over the list.
QList<IssueTask*> searchResult(const QList<IssueTask*>& every, int64_t query)
{
    static const QStringList queries{QStringLiteral("tarefa 12"), QStringLiteral("tarefa 1"),
                                     QStringLiteral("obra")};
    return TaskLogic::applySearch(queries[query], every);
}

// The task list's model in a list view over every task, as the task screen shows it.
struct ShownList {
    std::unique_ptr<Store::ModelContainer> container = openInMemoryBenchStore();
    QList<IssueTask*> every;
    TaskListModel model{Platform::Clock::system()};
    QListView view;

    ShownList()
    {
        for (int i = 0; i < benchTaskCount; ++i)
            every << container->mainContext().insert(std::make_unique<IssueTask>(benchTask(i)));
        view.setUniformItemSizes(true);
        view.setModel(&model);
        view.resize(820, 640);
        view.show();
    }
    // Timed: the model's change and the view's handling of it up to its next layout.
    void show(const QList<IssueTask*>& tasks)
    {
        model.setTasks(tasks);
        QCoreApplication::processEvents();
    }
};

// Every task in the list, then the result of a search.
void BM_TaskListNarrowsToASearch(benchmark::State& state)
{
    ShownList list;
    const QList<IssueTask*> found = searchResult(list.every, state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        list.show(list.every);
        state.ResumeTiming();
        list.show(found);
    }
    state.counters["rows"] = double(found.size());
}
BENCHMARK(BM_TaskListNarrowsToASearch)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The result of a search, then every task again (the search cleared).
void BM_TaskListWidensFromASearch(benchmark::State& state)
{
    ShownList list;
    const QList<IssueTask*> found = searchResult(list.every, state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        list.show(found);
        state.ResumeTiming();
        list.show(list.every);
    }
    state.counters["rows"] = double(found.size());
}
BENCHMARK(BM_TaskListWidensFromASearch)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QApplication>(argc, argv);
}
