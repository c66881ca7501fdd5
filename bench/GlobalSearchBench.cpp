// links: App Screens Model PlatformCore
// One keystroke in the global search over 10,000 tasks and 200 projects: the query folded and
// ranked against every item's folded title, subtitle and keywords, the best 18 kept; and the
// cost of building the list again when the records change. Queries alternate between words
// that match many tasks and few, with accents and capitals.
#include "BenchMain.h"
#include "BenchStore.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/AppLocale.h"
#include "Platform/Core/LocalTimeZone.h"
#include "Screens/Search/GlobalSearchIndex.h"
#include "Screens/WorkspaceQueries.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int benchTaskCount = 10000;
constexpr int benchProjectCount = 200;

struct SearchBench {
    std::unique_ptr<Store::ModelContainer> container = openInMemoryBenchStore();
    QList<Project*> projects;
    QList<IssueTask*> tasks;
    const QDateTime now = QDateTime::currentDateTime();

    SearchBench()
    {
        auto& context = container->mainContext();
        for (int i = 0; i < benchProjectCount; ++i) {
            Project::Fields f;
            f.name = i % 4 ? QStringLiteral("Projeto %1").arg(i)
                           : QStringLiteral("Reuniões do cliente %1").arg(i);
            f.detail = QStringLiteral("Acompanhamento de obra e orçamento");
            if (i % 5 && !projects.isEmpty())
                f.parent = projects[(i / 5) * 5 % projects.size()];
            projects.append(context.insert(std::make_unique<Project>(f)));
        }
        for (int i = 0; i < benchTaskCount; ++i) {
            IssueTask::Fields f;
            f.title = i % 7 ? QStringLiteral("Tarefa %1 do planejamento").arg(i)
                            : QStringLiteral("Revisão técnica nº %1 da reunião").arg(i);
            f.detail = QStringLiteral("Conferir medições e enviar relatório ao cliente");
            f.tagsText = i % 3 ? QStringLiteral("cliente, obra") : QStringLiteral("casa");
            f.project = projects[i % projects.size()];
            if (i % 3 == 0)
                f.scheduledAt = now;
            tasks.append(context.insert(std::make_unique<IssueTask>(f)));
        }
    }
};

SearchBench& searchBench()
{
    static SearchBench bench;
    return bench;
}

const QStringList queries{QStringLiteral("reuni"), QStringLiteral("REVISÃO TEC"),
                          QStringLiteral("planejamento 12"), QStringLiteral("obra")};

// A keystroke: the query folded and every item of the standing list ranked against it.
void BM_SearchKeystroke(benchmark::State& state)
{
    SearchBench& bench = searchBench();
    const GlobalSearchRanking ranking(GlobalSearchIndex::make({}, {}, bench.projects, bench.tasks,
                                                              TaskCalendar::current(), bench.now));
    qint64 keystrokes = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ranking.results(queries[keystrokes++ % queries.size()], 18));
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime();

// A change of the records: the list built again and its texts folded, then one keystroke.
void BM_RebuildThenKeystroke(benchmark::State& state)
{
    SearchBench& bench = searchBench();
    const TaskCalendar calendar = TaskCalendar::current();
    qint64 keystrokes = 0;
    for (auto _ : state) {
        const GlobalSearchRanking ranking(
            GlobalSearchIndex::make({}, {}, bench.projects, bench.tasks, calendar, bench.now));
        benchmark::DoNotOptimize(ranking.results(queries[keystrokes++ % queries.size()], 18));
    }
}
BENCHMARK(BM_RebuildThenKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    Platform::LocalTimeZone::readOnce();
    Platform::AppLocale::install();
    return runBenchmarks<QCoreApplication>(argc, argv);
}
