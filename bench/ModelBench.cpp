// links: Model PlatformCore Qt6::Core
// The task list rules over many tasks, and opening the full schema on a large store to the
// first task list.
#include "BenchMain.h"
#include "BenchStore.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Schema/StoreSchema.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Model/Tasks/TaskComment.h"
#include "Model/Tasks/TaskFilter.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimeZone>
#include <benchmark/benchmark.h>

namespace {

const QDateTime now = QDateTime(QDate(2026, 12, 16), QTime(10, 0), QTimeZone("America/Sao_Paulo"));

IssueTask::Fields sampleTask(int i)
{
    IssueTask::Fields f;
    f.title = QStringLiteral("Tarefa %1 do planejamento").arg(i);
    f.boardOrder = i % 97;
    f.tagsText = QStringLiteral("Trabalho, Foco");
    // A third today (half of them timed), a third on other days, a third unscheduled.
    if (i % 3 == 0)
        f.scheduledDayKey = QStringLiteral("2026-12-16");
    else if (i % 3 == 1)
        f.scheduledDayKey = QStringLiteral("2026-12-%1").arg(17 + i % 10);
    if (i % 6 == 0) {
        f.scheduledDayKey.clear();
        f.scheduledAt = now.addSecs((i % 8) * 1800);
    }
    if (i % 10 == 0)
        f.statusRawValue = rawValue(TaskStatus::completed);
    return f;
}

void BM_TodayListAndQueueOverTenThousandTasks(benchmark::State& state)
{
    std::vector<std::unique_ptr<IssueTask>> owned;
    QList<IssueTask*> tasks;
    for (int i = 0; i < 10'000; ++i) {
        owned.push_back(std::make_unique<IssueTask>(sampleTask(i)));
        tasks << owned.back().get();
    }
    const TaskCalendar calendar(QTimeZone("America/Sao_Paulo"), Qt::Sunday);
    const TaskFilter today(TaskFilter::Kind::today);
    for (auto _ : state) {
        auto listed = TaskLogic::filteredTasks(tasks, today, QString(), calendar, now);
        auto queue = TaskLogic::todayTodoQueue(tasks, calendar, now);
        benchmark::DoNotOptimize(listed);
        benchmark::DoNotOptimize(queue);
    }
}
BENCHMARK(BM_TodayListAndQueueOverTenThousandTasks)->Unit(benchmark::kMillisecond);

// 10,000 tasks with two checklist items, a comment and two history entries each, and
// 100,000 activity segments; made once per process.
const QString& fullStorePath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("full.store"));
        auto container = openBenchStore(file);
        auto& context = container->mainContext();
        const QDateTime t0 = now.addDays(-30);
        QList<IssueTask*> tasks;
        for (int i = 0; i < 10'000; ++i) {
            IssueTask* task = context.insert(std::make_unique<IssueTask>(sampleTask(i)));
            tasks << task;
            for (int k = 0; k < 2; ++k) {
                TaskChecklistItem::Fields item;
                item.title = QStringLiteral("Passo %1").arg(k);
                item.task = task;
                item.sortOrder = k;
                context.insert(std::make_unique<TaskChecklistItem>(item));
                context.insert(std::make_unique<IssueEventLog>(IssueLogKind::statusChanged,
                                                               LogActor::user, "Status", t0, task));
            }
            context.insert(std::make_unique<TaskComment>("Comentário", LogActor::user, t0, task));
        }
        insertEditorSegments(context, tasks, t0, 100'000);
        if (!context.save().ok())
            qFatal("could not fill the store");
        return file;
    }();
    return path;
}

void BM_OpenFullSchemaToTheFirstTaskList(benchmark::State& state)
{
    const QString& path = fullStorePath();
    const TaskCalendar calendar(QTimeZone("America/Sao_Paulo"), Qt::Sunday);
    for (auto _ : state) {
        auto container = openBenchStore(path);
        auto tasks = container->mainContext().fetch<IssueTask>();
        auto inbox = TaskLogic::filteredTasks(tasks, TaskFilter(TaskFilter::Kind::inbox), QString(),
                                              calendar, now);
        if (tasks.size() != 10'000)
            state.SkipWithError("wrong task count");
        benchmark::DoNotOptimize(inbox);
    }
}
BENCHMARK(BM_OpenFullSchemaToTheFirstTaskList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
