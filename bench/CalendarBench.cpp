// links: CalendarWidgets Calendar Model PlatformCore Qt6::Widgets
// The calendar week: 400 events (a tenth all-day) and 200 tasks (a quarter date-only) spread
// over one week, sorted into the seven days' all-day rows and their 24 hour cells in one pass,
// as the week grid asks for them on every update; and the week grid laid out for 1,400 px and
// painted, whole and as a 1,400 × 900 window onto its working hours (what one update of a
// scrolled screen paints).
#include "BenchMain.h"
#include "Calendar/Screen/CalendarPlacementRules.h"
#include "Calendar/Widgets/CalendarGridView.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskCalendar.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimeZone>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

struct Week {
    TaskCalendar calendar{QTimeZone("America/Sao_Paulo"), Qt::Sunday};
    CalendarPlacementRules::Events events;
    std::vector<std::unique_ptr<IssueTask>> owned;
    CalendarPlacementRules::Tasks tasks;
    QList<QDateTime> days;

    Week()
    {
        const QDateTime sunday(QDate(2026, 12, 13), QTime(0, 0), calendar.timeZone());
        for (int i = 0; i < 400; ++i) {
            CalendarEventSummary event;
            event.id = QStringLiteral("e%1").arg(i);
            event.title = QStringLiteral("Reunião %1").arg(i);
            event.isAllDay = i % 10 == 0;
            event.start = sunday.addSecs(qint64(i) * 7 * 86400 / 400);
            event.end = event.start->addSecs(event.isAllDay ? 86400 : 1800);
            events.append(event);
        }
        for (int i = 0; i < 200; ++i) {
            IssueTask::Fields fields;
            fields.title = QStringLiteral("Tarefa %1").arg(i);
            const QDateTime at = sunday.addSecs(qint64(i) * 7 * 86400 / 200);
            if (i % 4 == 0)
                fields.scheduledDayKey = at.date().toString(Qt::ISODate);
            else
                fields.scheduledAt = at;
            owned.push_back(std::make_unique<IssueTask>(fields));
            tasks.append(owned.back().get());
        }
        for (int day = 0; day < 7; ++day)
            days.append(sunday.addDays(day));
    }
};

void BM_CalendarWeekPlacement(benchmark::State& state)
{
    const Week week;
    for (auto _ : state) {
        auto placed =
            CalendarPlacementRules::placeWeek(week.events, week.tasks, week.days, week.calendar);
        benchmark::DoNotOptimize(placed);
    }
}
BENCHMARK(BM_CalendarWeekPlacement)->Unit(benchmark::kMillisecond);

void layOutAndPaint(benchmark::State& state, bool wholeGrid)
{
    const Week week;
    CalendarGridView grid(week.calendar, true);
    grid.resize(1400, 800);
    CalendarGridScene::Input input;
    input.events = week.events;
    input.tasks = week.tasks;
    input.days = week.days;
    input.now = week.days[3].addSecs(12 * 3600);
    QImage image;
    for (auto _ : state) {
        grid.setContent(CalendarDisplayMode::week, input, std::nullopt, std::nullopt);
        const QSize whole = grid.scene().size().toSize();
        const QRect shown =
            wholeGrid ? QRect(QPoint(), whole) : QRect(0, whole.height() / 3, whole.width(), 900);
        if (image.size() != shown.size())
            image = QImage(shown.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        grid.render(&image, QPoint(), QRegion(shown), QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.bits());
    }
}

void BM_CalendarWeekLayoutAndPaintWhole(benchmark::State& state)
{
    layOutAndPaint(state, true);
}
BENCHMARK(BM_CalendarWeekLayoutAndPaintWhole)->Unit(benchmark::kMillisecond);

void BM_CalendarWeekLayoutAndPaintInView(benchmark::State& state)
{
    layOutAndPaint(state, false);
}
BENCHMARK(BM_CalendarWeekLayoutAndPaintInView)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QApplication>(argc, argv);
}
