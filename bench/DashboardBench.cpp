// links: ActivityScreensWidgets ActivityScreens Model PlatformCore Qt6::Widgets
// The dashboard's metrics for the last 30 days over 100,000 automatic segments of 40 apps,
// 500 tasks and 50 projects, a tenth of them overlapping their neighbour and a tenth not
// attributed: one calculation as the screen runs it off the GUI thread for each new minute.
// Then the page showing that result at 1100 points: laying its cards out and painting it, what
// a new result or a resize costs the GUI thread.
#include "ActivityScreens/Dashboard/DashboardMetrics.h"
#include "ActivityScreens/Dashboard/DashboardPageModel.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardView.h"
#include "BenchMain.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QApplication>
#include <QPixmap>
#include <QTimeZone>
#include <benchmark/benchmark.h>

namespace {

DashboardInput thirtyDays(int segmentCount)
{
    const TaskCalendar calendar(QTimeZone("America/Sao_Paulo"), Qt::Sunday);
    const QDateTime now(QDate(2026, 3, 30), QTime(18, 0), calendar.timeZone());
    DashboardInput input{.period = AppDateRange::preset(AppDateRangePreset::last30Days),
                         .calendar = calendar,
                         .now = DashboardInput::wholeMinute(now)};
    const qint64 span = 30LL * 86400 * 1000;
    const qint64 step = span / segmentCount;
    const QDateTime first = now.toUTC().addMSecs(-span);
    input.segments.reserve(segmentCount);
    for (int i = 0; i < segmentCount; ++i) {
        DashboardInput::Segment s;
        s.start = first.addMSecs(qint64(i) * step);
        const qint64 length = i % 10 == 0 ? step * 3 / 2 : step * 9 / 10;
        s.end = s.start.addMSecs(length);
        s.milliseconds = length * 4 / 5;
        s.appID = QStringLiteral("com.example.app%1").arg(i % 40);
        s.appName = QStringLiteral("App %1").arg(i % 40);
        if (i % 10 != 3) {
            s.taskID = QStringLiteral("task-%1").arg(i % 500);
            s.taskName = QStringLiteral("Tarefa %1").arg(i % 500);
            s.projectID = QStringLiteral("project-%1").arg(i % 50);
            s.projectName = QStringLiteral("Projeto %1").arg(i % 50);
            s.assigned = true;
        }
        input.segments.append(std::move(s));
    }
    for (int i = 0; i < 500; ++i)
        input.tasks.append({.completed = i % 3 == 0,
                            .completedAt = now.addSecs(-qint64(i) * 3600),
                            .doing = i % 7 == 0,
                            .blocked = i % 11 == 0});
    return input;
}

void BM_DashboardMetricsThirtyDays(benchmark::State& state)
{
    const DashboardInput input = thirtyDays(int(state.range(0)));
    for (auto _ : state) {
        auto metrics = DashboardMetrics::make(input);
        benchmark::DoNotOptimize(metrics);
    }
}
BENCHMARK(BM_DashboardMetricsThirtyDays)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_DashboardPageLayoutAndPaint(benchmark::State& state)
{
    const DashboardInput input = thirtyDays(100'000);
    auto defaults = Platform::UserDefaults::makeInMemory();
    defaults->setString(DashboardPageModel::rangeKey, input.period.encoded());
    // The 100,000 segments' result arrives at once, so that only the page's own work counts.
    DashboardPageModel page(*defaults,
                            [&input](const DashboardInput&, const Platform::CancellationToken&) {
                                return QtFuture::makeReadyFuture(DashboardMetrics::make(input));
                            });
    page.update({}, {}, input.now, input.calendar);
    DashboardView view(page);
    QCoreApplication::processEvents();
    int width = 1100;
    for (auto _ : state) {
        width = width == 1100 ? 1101 : 1100; // a new width lays every card out again
        view.resize(width, 1000);
        QCoreApplication::processEvents();
        QPixmap frame = view.grab();
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_DashboardPageLayoutAndPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QApplication>(argc, argv);
}
