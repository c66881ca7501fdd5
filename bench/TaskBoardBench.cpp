// links: TasksWidgets Model PlatformCore Qt6::Widgets
// The kanban board over 2,500 tasks in four columns: what a full layout costs (columns and
// their order, every card's content and height, the frames), and what one step of a drag
// costs (the pointer's move: hit test, insertion index, the area to repaint, and its paint).
#include "BenchBoardWriter.h"
#include "BenchMain.h"
#include "BenchStore.h"
#include "Model/Schema/StoreSchema.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Tasks/Widgets/Board/TaskBoardCanvas.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTimeZone>
#include <benchmark/benchmark.h>

namespace {

constexpr int boardBenchTaskCount = 2500;
const QDateTime boardBenchNow(QDate(2026, 12, 17), QTime(10, 0), QTimeZone("America/Sao_Paulo"));

// The canvas is built from `writer` and `clock`, so both must be declared before it. The container
// stays here as long as the board, because `tasks` holds bare pointers to records of its context.
struct BoardBench {
    std::unique_ptr<Store::ModelContainer> container;
    QList<IssueTask*> tasks;
    BenchBoardWriter writer;
    // A clock standing at a fixed moment keeps the deadlines equally near or late on whichever day
    // the benchmark runs.
    const Platform::ManualClock clock{boardBenchNow};
    TaskBoardCanvas canvas{writer, clock};
    QImage frame;

    BoardBench()
    {
        container = openInMemoryBenchStore();
        auto& context = container->mainContext();
        static const QStringList statuses{QStringLiteral("A fazer"), QStringLiteral("Em progresso"),
                                          QStringLiteral("Bloqueado"), QStringLiteral("Concluido")};
        for (int i = 0; i < boardBenchTaskCount; ++i) {
            IssueTask::Fields f;
            // The long title falls on the same i % 4 == 0 as the first status, so all the long
            // titles stand in the "A fazer" column.
            f.title = i % 4 ? QStringLiteral("Tarefa %1 do planejamento").arg(i)
                            : QStringLiteral("Revisar a proposta %1 com o cliente antes da reunião "
                                             "de acompanhamento da semana")
                                  .arg(i);
            f.executionStatusRawValue = statuses[i % 4];
            // Each column gets 625 tasks with orders 0 to 624: task 162 goes to "Bloqueado" (162 %
            // 4 = 2) at order 40.
            f.boardOrder = i / 4;
            f.tagsText = i % 3 ? QStringLiteral("cliente, obra") : QStringLiteral("casa");
            // Every fifth task has a deadline, from three days ago (task 0) to five days ahead
            // (task 35, as 35 % 9 = 8).
            if (i % 5 == 0)
                f.dueAt = boardBenchNow.addDays(i % 9 - 3);
            f.actualSeconds = i % 11 * 60;
            tasks << context.insert(std::make_unique<IssueTask>(f));
        }
        TaskCardAppearance appearance;
        appearance.showTags = true;
        canvas.setAppearance(appearance);
        canvas.setAvailableSize({1440, 800});
        canvas.setTasks(tasks);
        // Taken after the tasks are set, so that the image has the canvas's size at that point.
        // Raster painting is fast in this format.
        frame = QImage(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    }

    void send(QEvent::Type type, const QPointF& at)
    {
        // A move reports no button as its cause while the left one is still listed as held, which
        // is how a drag looks to a widget.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, canvas.mapToGlobal(at), button, Qt::LeftButton, {});
        // Delivered at once, not queued, so the canvas's handling falls within the time of the
        // step that sent it.
        QApplication::sendEvent(&canvas, &event);
    }
};

// Made once and never destroyed: its widget must not outlive the application.
BoardBench& boardBench()
{
    // Built at the first call, when the application already exists, and before that benchmark's
    // loop, so its cost is not timed. Changes one benchmark makes to the tasks are still there for
    // the next.
    static BoardBench* bench = new BoardBench;
    return *bench;
}

void BM_BoardLayoutOfFourColumns(benchmark::State& state)
{
    BoardBench& bench = boardBench();
    for (auto _ : state) {
        // The constructor has already given the canvas these tasks, so even the first pass is a
        // repeated layout.
        bench.canvas.setTasks(bench.tasks);
        benchmark::DoNotOptimize(bench.canvas.cardFrames().size());
    }
    state.counters["cards"] = double(bench.canvas.cardFrames().size());
}
BENCHMARK(BM_BoardLayoutOfFourColumns)->Unit(benchmark::kMillisecond);

// The same with titles the board has not measured yet, as after a font change.
void BM_BoardLayoutOfNewTitles(benchmark::State& state)
{
    BoardBench& bench = boardBench();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        // Only the text before the first # is kept, so "Tarefa 7 do planejamento#1" becomes "#2"
        // at its end, not "#1#2", and the titles do not grow from round to round.
        for (IssueTask* task : std::as_const(bench.tasks))
            task->setTitle(task->title().section(QLatin1Char('#'), 0, 0) +
                           QStringLiteral("#%1").arg(round));
        state.ResumeTiming();
        bench.canvas.setTasks(bench.tasks);
        benchmark::DoNotOptimize(bench.canvas.cardFrames().size());
    }
}
BENCHMARK(BM_BoardLayoutOfNewTitles)->Unit(benchmark::kMillisecond);

// A card held in the second column moves across the third; each step repaints what changed.
void BM_BoardDragStep(benchmark::State& state)
{
    BoardBench& bench = boardBench();
    IssueTask* dragged = bench.canvas.columns().columnTasks(ExecutionStatus::doing).at(40);
    const QPointF start = bench.canvas.cardFrames().value(dragged->stableID()).center();
    const qreal blockedX =
        bench.canvas.columnFrames().value(QStringLiteral("Bloqueado")).center().x();
    // The press and a first move of 10 pixels come before the loop, so that the timed steps belong
    // to a drag already under way.
    bench.send(QEvent::MouseButtonPress, start);
    bench.send(QEvent::MouseMove, start + QPointF(10, 0));
    int step = 0;
    QPainter painter(&bench.frame);
    for (auto _ : state) {
        // The area is read before the move as well as after it: without the earlier one, what was
        // drawn at the card's last position would not be repainted.
        const QRegion before = bench.canvas.dragRepaintRegion();
        // The pointer stays within 57 pixels across and 273 down, and the path repeats every 40
        // steps. Step 45 lies 15 pixels right of the column's centre and 35 below the start.
        const QPointF at(blockedX + (step % 20) * 3, start.y() + (step % 40) * 7);
        ++step;
        bench.send(QEvent::MouseMove, at);
        const QRegion dirty = before + bench.canvas.dragRepaintRegion();
        // The region's own corner is the target offset, so each pixel lands in the image where it
        // stands on the canvas.
        bench.canvas.render(&painter, dirty.boundingRect().topLeft(), dirty, QWidget::DrawChildren);
    }
    painter.end();
    // The library may call this function several times to settle its iteration count, on the same
    // board, so the drag is ended here.
    bench.send(QEvent::MouseButtonRelease, start);
}
BENCHMARK(BM_BoardDragStep)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before runBenchmarks, because Qt chooses its platform when the QApplication is
    // made; with this one no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QApplication>(argc, argv);
}
