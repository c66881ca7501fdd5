// links: TasksWidgets Model PlatformCore Qt6::Widgets
// The task list screen over 10,000 tasks: what one filter change and one keystroke of search
// cost until the rows on screen are painted (the list's rules, the model's reset, the paint of
// the visible rows).
#include "BenchBoardWriter.h"
#include "BenchMain.h"
#include "BenchStore.h"
#include "BenchTimelineHost.h"
#include "Model/Schema/StoreSchema.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskFilterChip.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Tasks/Widgets/List/TaskListView.h"

#include <QApplication>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QTimeZone>
#include <benchmark/benchmark.h>

namespace {

constexpr int benchTaskCount = 10000;
const QDateTime listBenchNow(QDate(2026, 12, 17), QTime(10, 0), QTimeZone("America/Sao_Paulo"));

struct ListBench {
    std::unique_ptr<Store::ModelContainer> container;
    QList<IssueTask*> tasks;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    BenchBoardWriter boardWriter;
    BenchTimelineHost timelineHost{*defaults};
    const Platform::ManualClock clock{listBenchNow};
    std::unique_ptr<TaskListView> view;
    QImage canvas{820, 640, QImage::Format_ARGB32_Premultiplied};

    ListBench()
    {
        container = openInMemoryBenchStore();
        auto& context = container->mainContext();
        static const QStringList priorities{QStringLiteral("Baixa"), QStringLiteral("Media"),
                                            QStringLiteral("Alta"), QStringLiteral("Urgente")};
        for (int i = 0; i < benchTaskCount; ++i) {
            IssueTask::Fields f;
            f.title = QStringLiteral("Tarefa %1 do planejamento").arg(i);
            f.priorityRawValue = priorities[i % 4];
            f.tagsText = i % 3 ? QStringLiteral("cliente, obra") : QStringLiteral("casa");
            if (i % 5 == 0)
                f.dueAt = listBenchNow.addDays(i % 9 - 3);
            f.checksState = i % 7 == 0 ? QStringLiteral("success") : QString();
            f.actualSeconds = i % 11 * 60;
            tasks << context.insert(std::make_unique<IssueTask>(f));
        }
        view = std::make_unique<TaskListView>(*defaults, boardWriter, timelineHost, clock);
        view->configure(QStringLiteral("Hoje"), true, true);
        view->resize(canvas.size());
        view->show();
        view->setTasks(tasks);
        QCoreApplication::processEvents();
    }

    // Draws the list's viewport as the window would on the next frame.
    void paintVisibleRows()
    {
        QPainter painter(&canvas);
        view->listView()->viewport()->render(&painter);
    }
};

ListBench& listBench()
{
    static ListBench bench;
    return bench;
}

void BM_FilterChangeResetAndPaint(benchmark::State& state)
{
    ListBench& bench = listBench();
    const TaskCalendar calendar(QTimeZone("America/Sao_Paulo"), Qt::Sunday);
    const QList<QList<TaskFilterChip>> chipSets{
        {{TaskFilterParameter::tag, QStringLiteral("cliente")}},
        {{TaskFilterParameter::priority, QStringLiteral("Alta")}},
        {{TaskFilterParameter::due, QStringLiteral("Esta semana")}},
        {}};
    qsizetype turn = 0;
    for (auto _ : state) {
        const auto& chips = chipSets[turn++ % chipSets.size()];
        bench.view->setActiveChips(chips);
        bench.view->setTasks(TaskLogic::applyChips(chips, bench.tasks, calendar, listBenchNow));
        bench.paintVisibleRows();
    }
}
BENCHMARK(BM_FilterChangeResetAndPaint)->Unit(benchmark::kMillisecond);

void BM_SearchKeystrokeResetAndPaint(benchmark::State& state)
{
    ListBench& bench = listBench();
    const QStringList typed{QStringLiteral("t"), QStringLiteral("ta"), QStringLiteral("tarefa 1"),
                            QStringLiteral("tarefa 12"), QStringLiteral("planejamento")};
    qsizetype turn = 0;
    for (auto _ : state) {
        const QString& query = typed[turn++ % typed.size()];
        bench.view->setSearchText(query);
        bench.view->setTasks(TaskLogic::applySearch(query, bench.tasks));
        bench.paintVisibleRows();
    }
}
BENCHMARK(BM_SearchKeystrokeResetAndPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QApplication>(argc, argv);
}
