// links: Sync Commands Model PlatformCore Qt6::Core
// The local data document of a large store: the export (building the document from loaded
// records and encoding it, and the whole of it down to the written file) and the import (decoding
// it and merging it into an empty store on a file, saved).
#include "BenchMain.h"
#include "BenchStore.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Sync/LocalDataActions.h"
#include "Sync/LocalDataExport.h"
#include "Sync/LocalDataFiles.h"
#include "Sync/LocalDataImport.h"
#include "Sync/LocalDataJson.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QDateTime t0 = QDateTime(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);

// 50 projects, 10,000 tasks with two checklist items each and a dependency on every tenth.
void fill(Store::ModelContext& context)
{
    QList<Project*> projects;
    for (int i = 0; i < 50; ++i) {
        Project::Fields f;
        f.name = QStringLiteral("Projeto %1").arg(i);
        f.createdAt = f.updatedAt = t0;
        projects << context.insert(std::make_unique<Project>(f));
    }
    IssueTask* previous = nullptr;
    for (int i = 0; i < 10'000; ++i) {
        IssueTask::Fields f;
        f.title = QStringLiteral("Tarefa %1 do planejamento / revisão").arg(i);
        f.detail = QStringLiteral("Descrição da tarefa %1").arg(i);
        f.tagsText = QStringLiteral("trabalho, revisão");
        f.project = projects[i % projects.size()];
        f.blockedBy = i % 10 == 0 ? previous : nullptr;
        if (i % 3 == 0)
            f.dueAt = t0.addDays(i % 30);
        f.createdAt = t0.addSecs(i);
        f.updatedAt = f.createdAt;
        IssueTask* task = context.insert(std::make_unique<IssueTask>(f));
        for (int k = 0; k < 2; ++k)
            context.insert(std::make_unique<TaskChecklistItem>(TaskChecklistItem::Fields{
                QStringLiteral("Passo %1").arg(k), k == 0, k, task, t0, t0, std::nullopt, 300}));
        previous = task;
    }
    if (!context.save().ok())
        qFatal("could not fill the store");
}

struct Source {
    QTemporaryDir folder;
    std::unique_ptr<Store::ModelContainer> container;
    LocalDataRecords records;
};

Source& source()
{
    static Source s = [] {
        Source made;
        made.container = openBenchStore(made.folder.filePath(QStringLiteral("source.store")));
        fill(made.container->mainContext());
        auto records = LocalDataRecords::fetch(made.container->mainContext());
        if (!records)
            qFatal("could not read the store");
        made.records = std::move(records).value();
        return made;
    }();
    return s;
}

void BM_ExportTenThousandTasks(benchmark::State& state)
{
    const LocalDataRecords& records = source().records;
    for (auto _ : state) {
        auto text = LocalDataTransfer::encodeJSON(
            LocalDataTransfer::makeDocument(records, std::nullopt, std::nullopt, t0));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ExportTenThousandTasks)->Unit(benchmark::kMillisecond);

// The export as the settings page runs it: the records read from the store (already loaded, as
// the window has them), the document built and encoded, and the file written.
void BM_ExportTenThousandTasksToAFile(benchmark::State& state)
{
    Source& from = source();
    const auto defaults = Platform::UserDefaults::makeInMemory();
    const LocalDataActions actions(from.container->mainContext(), *defaults);
    const QString file = from.folder.filePath(QStringLiteral("export.json"));
    for (auto _ : state) {
        const auto text = actions.exportLocalJSON(t0);
        if (!text || !LocalDataFiles::writeExport(file, text.value()).startsWith(u"Arquivo"))
            state.SkipWithError("the export failed");
    }
}
BENCHMARK(BM_ExportTenThousandTasksToAFile)->Unit(benchmark::kMillisecond);

void BM_ImportTenThousandTasksIntoAnEmptyStore(benchmark::State& state)
{
    const QByteArray bytes =
        LocalDataTransfer::encodeJSON(
            LocalDataTransfer::makeDocument(source().records, std::nullopt, std::nullopt, t0))
            .value();
    const QString text = QString::fromUtf8(bytes);
    state.counters["bytes"] = double(bytes.size());
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        auto container = openBenchStore(folder.filePath(QStringLiteral("target.store")));
        state.ResumeTiming();

        auto document = LocalDataTransfer::decodeJSON(text);
        const ImportSummary summary = LocalDataTransfer::importDocument(
            document.value(), {}, container->mainContext(), t0.addDays(30));
        if (summary.tasksCreated != 10'000 || summary.checklistItemsCreated != 20'000 ||
            !container->mainContext().save().ok())
            state.SkipWithError("the import did not create every record");

        state.PauseTiming();
        container.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportTenThousandTasksIntoAnEmptyStore)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
