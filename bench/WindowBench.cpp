// links: AppWidgets CalendarWidgets Calendar TasksWidgets Tasks DesignSystemWidgets Integrations
// links: Model PlatformDesktop PlatformCore
// links: Qt6::Test
// A real main window on a store file of 10,000 tasks, shown offscreen at 1,200 × 800 on the
// Today list: what one keystroke in the list's search field, one filter chip and one sidebar
// destination change cost until the list is painted, and what one saved title edit costs with
// the window open; for each, the rows the list's item model announced as rebuilt and the rows
// painted; a tag page of 4,000 tasks opened from the sidebar; and a week switch in "Reuniões e
// Eventos". Each has its floor in the same run: a tag of one task, a workspace of 200 tasks.
#include "App/MainWindow/MainWindowState.h"
#include "BenchWindow.h"
#include "Calendar/CalendarPages.h"
#include "Calendar/Screen/CalendarPageModel.h"
#include "Calendar/Widgets/CalendarScreenProvider.h"
#include "Platform/Core/Result.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <benchmark/benchmark.h>

namespace {

// The list's viewport paints and the rows its item model announced: a reset counts every row
// it leaves, an insertion, a removal or a change the rows of its range. The rows painted are
// those a paint of the viewport covered.
class ListWatch : public QObject {
public:
    explicit ListWatch(QListView& list) : m_list(list)
    {
        list.viewport()->installEventFilter(this);
        QAbstractItemModel* model = list.model();
        connect(model, &QAbstractItemModel::modelReset, this,
                [this, model] { rowsRebuilt += model->rowCount(); });
        const auto range = [this](const QModelIndex&, int first, int last) {
            rowsRebuilt += last - first + 1;
        };
        connect(model, &QAbstractItemModel::rowsInserted, this, range);
        connect(model, &QAbstractItemModel::rowsRemoved, this, range);
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    rowsRebuilt += bottomRight.row() - topLeft.row() + 1;
                });
    }

    // The events of this turn delivered, the list painted: by the event loop's update request
    // if the change asked for one, else at once.
    void finishFrame()
    {
        const int before = m_paints;
        QCoreApplication::processEvents();
        if (m_paints == before)
            m_list.viewport()->repaint();
    }

    qint64 rowsRebuilt = 0;
    qint64 rowsPainted = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        ++m_paints;
        const QRect area = static_cast<QPaintEvent*>(event)->rect();
        const QModelIndex first = m_list.indexAt(QPoint(area.center().x(), area.top()));
        if (first.isValid()) {
            const QModelIndex last = m_list.indexAt(QPoint(area.center().x(), area.bottom()));
            rowsPainted +=
                (last.isValid() ? last.row() : m_list.model()->rowCount() - 1) - first.row() + 1;
        }
        return false;
    }

private:
    QListView& m_list;
    int m_paints = 0;
};

// With "re" typed (most of Today's rows), a "v" that narrows the list to the "Revisar" tasks,
// then Backspace, in turn.
void BM_SearchKeystroke(benchmark::State& state)
{
    WindowBench bench("search");
    const int todayRows = bench.list->listModel().rowCount();
    QTest::keyClicks(bench.search, QStringLiteral("re"));
    QCoreApplication::processEvents();
    const int searchedRows = bench.list->listModel().rowCount();
    ListWatch watch(*bench.list->listView());
    qint64 keystrokes = 0;
    for (auto _ : state) {
        QTest::keyClick(bench.search, keystrokes % 2 ? Qt::Key_Backspace : Qt::Key_V);
        watch.finishFrame();
        ++keystrokes;
    }
    if (bench.search->text() != (keystrokes % 2 ? QStringLiteral("rev") : QStringLiteral("re")))
        state.SkipWithError("the keystrokes did not reach the search field");
    state.counters["today_rows"] = todayRows;
    state.counters["searched_rows"] = searchedRows;
    state.counters["rows_rebuilt"] = double(watch.rowsRebuilt) / double(keystrokes);
    state.counters["rows_painted"] = double(watch.rowsPainted) / double(keystrokes);
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime();

// A chip set through the window's state, as the filter bar's menus set it: one tag, then none.
void BM_FilterChip(benchmark::State& state)
{
    WindowBench bench("chip");
    ListWatch watch(*bench.list->listView());
    const QList<TaskFilterChip> chips{{TaskFilterParameter::tag, QStringLiteral("cliente")}};
    qint64 changes = 0;
    for (auto _ : state) {
        bench.window->state().setActiveChips(changes++ % 2 ? QList<TaskFilterChip>{} : chips);
        watch.finishFrame();
    }
    state.counters["rows_rebuilt"] = double(watch.rowsRebuilt) / double(changes);
    state.counters["rows_painted"] = double(watch.rowsPainted) / double(changes);
}
BENCHMARK(BM_FilterChip)->Unit(benchmark::kMillisecond)->UseRealTime();

// A sidebar click on a pinned project's page, then on Today, in turn.
void BM_SidebarDestinationChange(benchmark::State& state)
{
    WindowBench bench("sidebar");
    ListWatch watch(*bench.list->listView());
    MainWindowState& window = bench.window->state();
    const Project* project = window.pinnedProjects().value(0);
    if (!project) {
        state.SkipWithError("no pinned project");
        return;
    }
    const TaskFilter projectPage = TaskFilter::project(project->stableID(), project->name());
    const TaskFilter today(TaskFilter::Kind::today);
    qint64 changes = 0;
    for (auto _ : state) {
        window.navigateFromSidebar(changes++ % 2 ? today : projectPage);
        watch.finishFrame();
    }
    if (window.selectedFilter() != (changes % 2 ? projectPage : today))
        state.SkipWithError("the destination did not change");
    state.counters["rows_rebuilt"] = double(watch.rowsRebuilt) / double(changes);
    state.counters["rows_painted"] = double(watch.rowsPainted) / double(changes);
}
BENCHMARK(BM_SidebarDestinationChange)->Unit(benchmark::kMillisecond)->UseRealTime();

// A sidebar click on a tag's page, from Today, until the page is painted: "cliente" tags 4,000
// of the 10,000 tasks; the floor is the same click on a tag of one task ("unica", given to
// one task first). Only the opening is timed; the way back to Today is not.
void timeTagPageOpen(benchmark::State& state, const QString& tag)
{
    WindowBench bench("tag");
    if (tag == QLatin1String("unica")) {
        IssueTask* task = bench.list->listModel().taskAt(0);
        task->setTagsText(QStringLiteral("unica"));
        if (!bench.container->mainContext().save().ok())
            qFatal("could not tag the task");
    }
    timeSidebarOpen(state, bench, TaskFilter::tag(tag));
}

void BM_TagPageOpen(benchmark::State& state)
{
    timeTagPageOpen(state, QStringLiteral("cliente"));
}
BENCHMARK(BM_TagPageOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_TagPageOpenFloorOneTask(benchmark::State& state)
{
    timeTagPageOpen(state, QStringLiteral("unica"));
}
BENCHMARK(BM_TagPageOpenFloorOneTask)->Unit(benchmark::kMillisecond)->UseManualTime();

// "Reuniões e Eventos" in its week mode, one week on and back in turn through the page's
// period buttons, until the grid is painted; the floor is the same switch in a workspace of
// 200 tasks.
void timeWeekSwitch(benchmark::State& state, int taskCount)
{
    WindowBench bench("calendar", taskCount);
    bench.window->state().navigateFromSidebar(TaskFilter(CalendarPages::agenda));
    QCoreApplication::processEvents();
    CalendarPageModel* page = bench.window->calendarScreens()->model();
    if (!page) {
        state.SkipWithError("the calendar page was not made");
        return;
    }
    page->setDisplayMode(CalendarDisplayMode::week);
    QCoreApplication::processEvents();
    qint64 switches = 0;
    for (auto _ : state) {
        page->movePeriod(switches++ % 2 ? -1 : 1);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        bench.window->repaint();
    }
    state.counters["week_tasks"] = double(page->gridInput().tasks.size());
}

void BM_CalendarWeekSwitch(benchmark::State& state)
{
    timeWeekSwitch(state, windowBenchTaskCount);
}
BENCHMARK(BM_CalendarWeekSwitch)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CalendarWeekSwitchFloor200Tasks(benchmark::State& state)
{
    timeWeekSwitch(state, 200);
}
BENCHMARK(BM_CalendarWeekSwitchFloor200Tasks)->Unit(benchmark::kMillisecond)->UseRealTime();

// A title edit of a task on screen, saved, in turn with its first title.
void BM_TaskSaveRowsRebuilt(benchmark::State& state)
{
    WindowBench bench("save");
    ListWatch watch(*bench.list->listView());
    IssueTask* task = bench.list->listModel().taskAt(2);
    const QString title = task->title();
    Store::ModelContext& context = bench.container->mainContext();
    qint64 saves = 0;
    for (auto _ : state) {
        task->setTitle(saves % 2 ? title : title + QStringLiteral(" (revisado)"));
        if (!context.save().ok())
            state.SkipWithError("the save failed");
        watch.finishFrame();
        ++saves;
    }
    state.counters["rows_rebuilt"] = double(watch.rowsRebuilt) / double(saves);
    state.counters["rows_painted"] = double(watch.rowsPainted) / double(saves);
    state.counters["today_rows"] = bench.list->listModel().rowCount();
}
BENCHMARK(BM_TaskSaveRowsRebuilt)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
