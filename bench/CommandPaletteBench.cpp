// links: AppWidgets CalendarWidgets Calendar TasksWidgets Tasks DesignSystemWidgets Integrations
// links: Model PlatformDesktop PlatformCore
// links: Qt6::Test
// The command palette of a real main window over 10,000 tasks and 206 projects (the window
// benchmarks' store and 200 more projects), opened with its action ("Comandos", Ctrl+K): one
// keystroke in its search, from the key until the sheet is painted. The keys type "projeto 1"
// and take it back with Backspace, in turn, so the rows shown go from every destination to a
// few and back. Each iteration is one key; the counters give the median and the 90th
// percentile of the keys, and the opening of the palette until it is painted. The floor is the
// same keys over the store's own 6 projects.
#include "BenchPaints.h"
#include "BenchWindow.h"
#include "Tasks/Widgets/Palette/CommandPaletteView.h"

#include <QDialog>
#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// The 90th percentile, or the median, of `samples`, in milliseconds.
double percentile(QList<qint64> samples, double share)
{
    if (samples.isEmpty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const auto at = qsizetype(share * double(samples.size() - 1) + 0.5);
    return double(samples[at]) / 1e6;
}

// Until the sheet has been painted since `paintsBefore`: by its own update request, or at once
// when it brought none.
void paintSheet(QDialog& sheet, const PaintCounter& paints, int paintsBefore)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (paints.paints == paintsBefore)
        sheet.repaint();
}

// `state.range(0)` projects more than the store's.
void BM_CommandPaletteKeystroke(benchmark::State& state)
{
    WindowBench bench("palette");
    Store::ModelContext& context = bench.container->mainContext();
    for (int i = 0; i < state.range(0); ++i)
        context.insert(std::make_unique<Project>(
            Project::Fields{.name = QStringLiteral("Projeto %1").arg(i + 1)}));
    if (!context.save().ok())
        qFatal("could not add the projects");
    QCoreApplication::processEvents();

    PaintCounter paints;
    QElapsedTimer opening;
    opening.start();
    bench.window->commandPaletteAction()->trigger();
    QDialog* sheet = bench.window->commandPaletteSheet();
    if (!sheet) {
        state.SkipWithError("the palette did not open");
        return;
    }
    sheet->installEventFilter(&paints);
    paintSheet(*sheet, paints, 0);
    const qint64 openingTime = opening.nsecsElapsed();
    auto* view = sheet->findChild<CommandPaletteView*>();
    QLineEdit* search = view->searchField();
    const qsizetype allRows = view->rows().size();

    const QString typed = QStringLiteral("projeto 1");
    QList<qint64> keys;
    qint64 turn = 0;
    for (auto _ : state) {
        // Typed forward, then taken back.
        const qsizetype step = turn++ % (2 * typed.size());
        const int paintsBefore = paints.paints;
        QElapsedTimer timer;
        timer.start();
        if (step < typed.size())
            QTest::keyClick(search, typed[step].toLatin1());
        else
            QTest::keyClick(search, Qt::Key_Backspace);
        paintSheet(*sheet, paints, paintsBefore);
        keys.append(timer.nsecsElapsed());
        state.SetIterationTime(double(keys.last()) / 1e9);
    }
    state.counters["median_ms"] = percentile(keys, 0.5);
    state.counters["p90_ms"] = percentile(keys, 0.9);
    state.counters["opening_ms"] = double(openingTime) / 1e6;
    state.counters["rows"] = double(allRows);
    sheet->close();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_CommandPaletteKeystroke)
    ->Arg(200)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(180);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
